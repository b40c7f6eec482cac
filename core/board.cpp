// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's operations.
#include "core/board.h"

#include <algorithm>
#include <bit>

#include "notation/board_geometry.h"

Board::Board(int side) { resize(side); }

void Board::resize(int side) {
  side_ = std::clamp(side, MinSide, MaxSide);
  const int squares = side_ * side_;
  wordCount_ = static_cast<std::size_t>(SquareWordsFor(side_));
  lastWordSquares_ = squares % 64 == 0 ? ~uint64_t{0} : (uint64_t{1} << (squares % 64)) - 1;
  masks_ = &LineMasksFor(side_);
  clear();
}

void Board::clear() {
  queenCount_ = 0;
  placedQueens_.fill(Square{});
  queens_.fill(0);
  for (SquareBits& bits : lineBits_) bits.fill(0);
  for (auto& counts : lineQueens_) counts.fill(0);
}

void Board::placeQueen(Square square) {
  if (queenCount_ >= maxQueens() || hasQueen(square.index())) return;
  placedQueens_[static_cast<std::size_t>(queenCount_++)] = square;
  queens_[static_cast<std::size_t>(square.index() / 64)] |= uint64_t{1} << (square.index() % 64);
  countLinesThrough(square, +1);
  if (painter_ != nullptr) paintAround(square);
}

void Board::removeQueen(Square square) {
  if (queenCount_ == 0 || !hasQueen(square.index())) return;
  --queenCount_;
  queens_[static_cast<std::size_t>(square.index() / 64)] &= ~(uint64_t{1} << (square.index() % 64));
  countLinesThrough(square, -1);
  if (painter_ != nullptr) paintAround(square);
}

void Board::countLinesThrough(Square square, int delta) {
  const auto& lines = masks_->linesOfSquare[static_cast<std::size_t>(square.index())];
  for (std::size_t kind = 0; kind < 4; ++kind) {
    uint8_t& queens = lineQueens_[kind][lines[kind]];
    const bool wasOccupied = queens != 0;
    queens = static_cast<uint8_t>(queens + delta);
    // A line changes the cover only when its first queen comes or its last one goes.
    if (wasOccupied == (queens != 0)) continue;
    const SquareBits& mask = masks_->lines[kind][lines[kind]];
    for (std::size_t w = 0; w < wordCount_; ++w) lineBits_[kind][w] ^= mask[w];
  }
}

void Board::paintAround(Square square) {
  // Each square's state depends only on the lines through it, and the
  // queen's lines cross each other only on its own square: drawn in this
  // order, every square shows its new state the moment it is drawn.
  painter_->paintSquare(square);
  notation::ForEachSquareSeen(square.column(), square.row(), side_,
                              [this](int column, int row, notation::LineKind) { painter_->paintSquare(squareAt(column, row)); });
}

bool Board::isCovered() const {
  for (std::size_t w = 0; w + 1 < wordCount_; ++w)
    if (coveredWord(w) != ~uint64_t{0}) return false;
  return (coveredWord(wordCount_ - 1) & lastWordSquares_) == lastWordSquares_;
}

int Board::firstFreeIndexFrom(int from) const {
  if (from >= squareCount()) return -1;
  auto w = static_cast<std::size_t>(from / 64);
  uint64_t free = ~coveredWord(w) & (~uint64_t{0} << (from % 64));
  while (true) {
    if (w + 1 == wordCount_) free &= lastWordSquares_;
    if (free != 0) return static_cast<int>(w * 64) + std::countr_zero(free);
    if (++w == wordCount_) return -1;
    free = ~coveredWord(w);
  }
}

SquareState Board::state(Square square) const {
  const bool queen = hasQueen(square.index());
  // A queen's own lines hold it once; another queen on them covers it.
  const int own = queen ? 1 : 0;
  const auto& lines = masks_->linesOfSquare[static_cast<std::size_t>(square.index())];
  uint8_t bits = 0;
  for (std::size_t kind = 0; kind < 4; ++kind)
    if (lineQueens_[kind][lines[kind]] > own) bits |= static_cast<uint8_t>(1U << kind);
  return {queen, bits};
}
