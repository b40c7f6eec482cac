// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board: 64 squares, the queens on them in the order they were put down,
// and the few operations that put a queen down, take it up and test the cover.
//
// The square states are the truth that painters read. Beside them the board
// keeps 64-bit masks of the queens and of each line, updated with them, so
// that a search can find a free square and test the cover without walking
// the board.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/square.h"
#include "core/square_painter.h"
#include "core/square_state.h"

class Board {
 public:
  static constexpr int MaxQueens = BoardSide;

  // Every square changed from now on is handed to painter (nullptr: draw nothing).
  void setPainter(SquarePainter* painter) { painter_ = painter; }

  // Takes every queen off and uncovers every square. Draws nothing.
  void clear();

  // Puts a queen on square and covers its four lines. Callers pass a free
  // square. Does nothing when MaxQueens queens are already down.
  void placeQueen(Square square);

  // Takes the queen on square up and uncovers its lines; the queen put down
  // last leaves the placement order, whichever square was named. Does
  // nothing when no queen is counted.
  void removeQueen(Square square);

  // Every square holds a queen or is covered.
  bool isCovered() const { return coveredSquares() == ~uint64_t{0}; }
  // The squares that hold a queen or are covered, one bit each (Square::bit).
  uint64_t coveredSquares() const { return queens_ | lines_[0] | lines_[1] | lines_[2] | lines_[3]; }

  const SquareState& state(Square square) const { return states_[Slot(square)]; }
  int queenCount() const { return queenCount_; }
  // The squares of the queens counted, in the order they were put down.
  std::span<const Square> placedQueens() const { return {placedQueens_.data(), static_cast<std::size_t>(queenCount_)}; }

 private:
  static std::size_t Slot(Square square) { return static_cast<std::size_t>(square.index()); }
  // Flips, in every other square of the four lines through square, the bit of that line.
  void flipLinesThrough(Square square);
  void paint(Square square) {
    if (painter_ != nullptr) painter_->paintSquare(square);
  }

  alignas(16) std::array<SquareState, SquareCount> states_{};
  uint64_t queens_ = 0;              // squares with a queen
  std::array<uint64_t, 4> lines_{};  // squares covered along a row, column, rising and falling line
  std::array<Square, MaxQueens> placedQueens_{};
  int queenCount_ = 0;
  SquarePainter* painter_ = nullptr;
};
