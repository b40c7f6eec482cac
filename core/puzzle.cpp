// The board model's operations.
#include "core/puzzle.h"

#include <algorithm>

void Puzzle::ClearBoard(uint8_t spinnerPosition) {
  queenCount_ = 0;
  targetQueens_ = std::clamp<uint8_t>(spinnerPosition, 1, MaxQueens);
  searchState = stFresh;
  placedQueens_.fill(CellPos{});
  board_.fill(Cell{});
}

void Puzzle::PlaceQueen(uint8_t col, uint8_t row) {
  if (queenCount_ >= MaxQueens || !OnBoard(col, row)) return;
  ++queenCount_;
  board_[Index(col, row)].hasQueen = 1;
  Paint(col, row);
  ToggleLines(col, row);
  placedQueens_[queenCount_ - 1] = CellPos{col, row};
}

void Puzzle::RemoveQueen(uint8_t col, uint8_t row) {
  if (queenCount_ == 0 || !OnBoard(col, row)) return;
  board_[Index(col, row)].hasQueen = 0;
  Paint(col, row);
  ToggleLines(col, row);
  placedQueens_[queenCount_ - 1] = CellPos{};
  --queenCount_;
}

void Puzzle::ToggleLines(uint8_t col, uint8_t row) {
  if (!OnBoard(col, row)) return;
  // Each line is a walk of 8 positions; those off the board are skipped. The
  // walks fix the order in which the squares are redrawn.
  struct Walk {
    uint8_t bit;
    int startCol, startRow, stepCol, stepRow;
  };
  const Walk walks[] = {
      {CoverRow, 1, row, 1, 0},
      {CoverColumn, col, 1, 0, 1},
      {CoverRising, col + row - 8, 8, 1, -1},
      {CoverFalling, col - row + 1, 1, 1, 1},
  };
  for (const Walk& w : walks) {
    for (int i = 0; i < 8; ++i) {
      const int c = w.startCol + i * w.stepCol;
      const int r = w.startRow + i * w.stepRow;
      if (!OnBoard(c, r) || (c == col && r == row)) continue;
      board_[Index(c, r)].coverBits ^= w.bit;
      Paint(static_cast<uint8_t>(c), static_cast<uint8_t>(r));
    }
  }
}

bool Puzzle::BoardCovered() const {
  const auto covered = std::count_if(board_.begin(), board_.end(), [](Cell c) { return c.covered(); });
  return covered == 64;
}
