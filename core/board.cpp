// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's operations.
#include "core/board.h"

#include "core/square_lines.h"

void Board::clear() {
  queenCount_ = 0;
  placedQueens_.fill(Square{});
  states_.fill(SquareState{});
  queens_ = 0;
  lines_.fill(0);
}

void Board::placeQueen(Square square) {
  if (queenCount_ >= MaxQueens) return;
  placedQueens_[static_cast<std::size_t>(queenCount_++)] = square;
  states_[Slot(square)].hasQueen = true;
  queens_ |= square.bit();
  paint(square);
  flipLinesThrough(square);
}

void Board::removeQueen(Square square) {
  if (queenCount_ == 0) return;
  --queenCount_;
  states_[Slot(square)].hasQueen = false;
  queens_ &= ~square.bit();
  paint(square);
  flipLinesThrough(square);
}

void Board::flipLinesThrough(Square square) {
  const SquareLines& lines = LinesThrough(square);
  for (std::size_t d = 0; d < lines_.size(); ++d) lines_[d] ^= lines.lineMasks[d];
  if (painter_ == nullptr) {
    // Nobody watches: flip all 128 bytes at once (the compiler vectorises this).
    unsigned char* __restrict bytes = reinterpret_cast<unsigned char*>(states_.data());
    const uint8_t* __restrict flips = lines.stateXor.data();
    for (std::size_t i = 0; i < lines.stateXor.size(); ++i) bytes[i] ^= flips[i];
    return;
  }
  // Watched: each square is redrawn right after its own bit flips, in walk order.
  for (uint8_t i = 0; i < lines.count; ++i) {
    const LineSquare& on = lines.squares[i];
    states_[Slot(on.square)].lines ^= static_cast<uint8_t>(on.line);
    painter_->paintSquare(on.square);
  }
}
