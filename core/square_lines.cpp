// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The line tables, built at compile time from the walks that define the lines.
#include "core/square_lines.h"

#include <cstddef>

#include "notation/board_notation.h"

namespace {

constexpr SquareLines Build(Square through) {
  const int column = through.column(), row = through.row();
  // Each line is a walk of 8 positions from a start by a fixed step, in the
  // order the squares are redrawn; positions off the board are skipped.
  struct Walk {
    Line line;
    int startColumn, startRow, stepColumn, stepRow;
  };
  const Walk walks[] = {
      {Line::Row, 0, row, 1, 0},
      {Line::Column, column, 0, 0, 1},
      {Line::Rising, column + row - (BoardSide - 1), BoardSide - 1, 1, -1},
      {Line::Falling, column - row, 0, 1, 1},
  };
  SquareLines lines;
  for (std::size_t direction = 0; direction < 4; ++direction) {
    const Walk& walk = walks[direction];
    for (int i = 0; i < BoardSide; ++i) {
      const auto square = Square::tryAt(walk.startColumn + i * walk.stepColumn, walk.startRow + i * walk.stepRow);
      if (!square || *square == through) continue;
      lines.squares[lines.count++] = {*square, walk.line};
      lines.lineMasks[direction] |= square->bit();
      // A SquareState is {hasQueen, lines}: the second byte of each pair.
      lines.stateXor[2 * static_cast<std::size_t>(square->index()) + 1] ^= static_cast<uint8_t>(walk.line);
    }
  }
  return lines;
}

constexpr std::array<SquareLines, SquareCount> BuildAll() {
  std::array<SquareLines, SquareCount> all{};
  for (int i = 0; i < SquareCount; ++i) all[static_cast<std::size_t>(i)] = Build(Square::fromIndex(i));
  return all;
}

constexpr std::array<SquareLines, SquareCount> kSquareLines = BuildAll();

// The walks reach exactly the squares that share a line with the queen's.
constexpr bool WalksFollowTheLines() {
  for (int q = 0; q < SquareCount; ++q) {
    const Square queen = Square::fromIndex(q);
    const SquareLines& lines = kSquareLines[static_cast<std::size_t>(q)];
    int sharing = 0;
    for (int s = 0; s < SquareCount; ++s) {
      const Square other = Square::fromIndex(s);
      if (s != q && notation::OnSameLine(queen.column(), queen.row(), other.column(), other.row())) ++sharing;
    }
    if (sharing != lines.count) return false;
    for (int i = 0; i < lines.count; ++i) {
      const Square other = lines.squares[static_cast<std::size_t>(i)].square;
      if (!notation::OnSameLine(queen.column(), queen.row(), other.column(), other.row())) return false;
    }
  }
  return true;
}

static_assert(WalksFollowTheLines(), "every line square shares a line with the queen, and no other does");
static_assert(kSquareLines[0].count == 21, "a corner queen reaches 21 squares");
static_assert(kSquareLines[3 * 8 + 3].count == 27, "a central queen reaches 27 squares");

}  // namespace

const SquareLines& LinesThrough(Square square) { return kSquareLines[static_cast<std::size_t>(square.index())]; }
