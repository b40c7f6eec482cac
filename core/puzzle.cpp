// The board model's operations.
#include "core/puzzle.h"

#include <algorithm>

#include "core/square_lines.h"

void Puzzle::ClearBoard(uint8_t spinnerPosition) {
  queenCount_ = 0;
  targetQueens_ = std::clamp<uint8_t>(spinnerPosition, 1, MaxQueens);
  searchState = stFresh;
  placedQueens_.fill(CellPos{});
  board_.fill(Cell{});
  queens_ = 0;
  directions_.fill(0);
}

void Puzzle::PlaceQueen(uint8_t col, uint8_t row) {
  if (queenCount_ >= MaxQueens || !OnBoard(col, row)) return;
  ++queenCount_;
  board_[Index(col, row)].hasQueen = 1;
  queens_ |= SquareBit(col, row);
  Paint(col, row);
  ToggleLines(col, row);
  placedQueens_[queenCount_ - 1] = CellPos{col, row};
}

void Puzzle::RemoveQueen(uint8_t col, uint8_t row) {
  if (queenCount_ == 0 || !OnBoard(col, row)) return;
  board_[Index(col, row)].hasQueen = 0;
  queens_ &= ~SquareBit(col, row);
  Paint(col, row);
  ToggleLines(col, row);
  placedQueens_[queenCount_ - 1] = CellPos{};
  --queenCount_;
}

void Puzzle::ToggleLines(uint8_t col, uint8_t row) {
  if (!OnBoard(col, row)) return;
  const SquareLines& lines = LinesThrough(col, row);
  for (int d = 0; d < 4; ++d) directions_[d] ^= lines.directionMasks[d];
  if (painter_ == nullptr) {
    // Nobody watches: flip all 128 bytes at once (the compiler vectorises this).
    unsigned char* __restrict bytes = reinterpret_cast<unsigned char*>(board_.data());
    const uint8_t* __restrict flips = lines.cellXor.data();
    for (size_t i = 0; i < lines.cellXor.size(); ++i) bytes[i] ^= flips[i];
    return;
  }
  // Watched: each square is redrawn right after its own bit flips, in walk order.
  for (uint8_t i = 0; i < lines.count; ++i) {
    const LineSquare& sq = lines.squares[i];
    board_[sq.index].coverBits ^= sq.bit;
    painter_->PaintCell(sq.col, sq.row);
  }
}
