// The line tables, built at compile time from the walks that define the lines.
#include "core/square_lines.h"

#include "core/cell.h"

namespace {

constexpr SquareLines Build(int col, int row) {
  // Each direction is a walk of 8 positions from a start by a fixed step;
  // positions off the board count but are skipped.
  struct Walk {
    uint8_t bit;
    int direction, startCol, startRow, stepCol, stepRow;
  };
  const Walk walks[] = {
      {CoverRow, 0, 1, row, 1, 0},
      {CoverColumn, 1, col, 1, 0, 1},
      {CoverRising, 2, col + row - 8, 8, 1, -1},
      {CoverFalling, 3, col - row + 1, 1, 1, 1},
  };
  SquareLines lines;
  for (const Walk& w : walks) {
    for (int i = 0; i < 8; ++i) {
      const int c = w.startCol + i * w.stepCol;
      const int r = w.startRow + i * w.stepRow;
      if (!OnBoard(c, r) || (c == col && r == row)) continue;
      const int index = (c - 1) * 8 + (r - 1);
      lines.squares[lines.count++] = {uint8_t(c), uint8_t(r), w.bit, uint8_t(index)};
      lines.directionMasks[w.direction] |= SquareBit(c, r);
      lines.cellXor[2 * index + 1] ^= w.bit;  // a Cell is {hasQueen, coverBits}
    }
  }
  return lines;
}

constexpr std::array<SquareLines, 64> BuildAll() {
  std::array<SquareLines, 64> all{};
  for (int col = 1; col <= 8; ++col)
    for (int row = 1; row <= 8; ++row) all[(col - 1) * 8 + (row - 1)] = Build(col, row);
  return all;
}

}  // namespace

constexpr std::array<SquareLines, 64> kSquareLines = BuildAll();

static_assert(kSquareLines[0].count == 21, "a corner queen reaches 21 squares");
static_assert(kSquareLines[3 * 8 + 3].count == 27, "(4,4) reaches 27 squares");
