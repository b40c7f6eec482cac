// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board: side × side squares (side 1 to 26), the queens on them in the
// order they were put down, and the few operations that put a queen down,
// take it up and test the cover.
//
// The board keeps, for every row, column and diagonal, how many queens stand
// on it: a square is covered when one of its four lines holds a queen. Beside
// the counts it keeps bit sets of the queens and of the squares on an
// occupied line of each kind, so that a search can find a free square and
// test the cover a word (64 squares) at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/line_masks.h"
#include "core/square.h"
#include "core/square_painter.h"
#include "core/square_state.h"

class Board {
 public:
  // An empty board of side × side squares, side clamped to 1..26.
  explicit Board(int side = ClassicSide);

  // Every square changed from now on is handed to painter (nullptr: draw nothing).
  void setPainter(SquarePainter* painter) { painter_ = painter; }

  int side() const { return side_; }
  int squareCount() const { return side_ * side_; }
  // Queens that do not cover each other: one a row at most.
  int maxQueens() const { return side_; }
  // The square at index (reading order) or (column, row) of this board.
  Square square(int index) const { return Square::fromIndex(index, side_); }
  Square squareAt(int column, int row) const { return Square::at(column, row, side_); }

  // Takes every queen off and uncovers every square. Draws nothing.
  void clear();
  // Empties the board and gives it side × side squares (side clamped to 1..26). Draws nothing.
  void resize(int side);

  // Puts a queen on square and covers its four lines. Callers pass a free
  // square. Does nothing when maxQueens() queens are already down or the
  // square holds a queen.
  void placeQueen(Square square);

  // Takes the queen on square up and uncovers its lines; the queen put down
  // last leaves the placement order, whichever square was named. Does
  // nothing when the square holds no queen.
  void removeQueen(Square square);

  // Every square holds a queen or is covered.
  bool isCovered() const;
  // The first square at index from or later (reading order) that neither
  // holds a queen nor is covered; -1 when there is none.
  int firstFreeIndexFrom(int from) const;
  // Words of a SquareBits that hold squares of this side.
  std::size_t wordCount() const { return wordCount_; }
  // The squares of word w (bit i is square w * 64 + i) that neither hold a
  // queen nor are covered.
  uint64_t freeWord(std::size_t w) const {
    return ~coveredWord(w) & (w + 1 == wordCount_ ? lastWordSquares_ : ~uint64_t{0});
  }

  // A queen or not, and the lines along which other queens cover the square.
  SquareState state(Square square) const;
  int queenCount() const { return queenCount_; }
  // The squares of the queens counted, in the order they were put down.
  std::span<const Square> placedQueens() const { return {placedQueens_.data(), static_cast<std::size_t>(queenCount_)}; }

 private:
  // Adds delta (+1 or -1) queens to the four lines through square.
  void countLinesThrough(Square square, int delta);
  bool hasQueen(int index) const { return (queens_[static_cast<std::size_t>(index / 64)] >> (index % 64)) & 1U; }
  uint64_t coveredWord(std::size_t w) const {
    return queens_[w] | lineBits_[0][w] | lineBits_[1][w] | lineBits_[2][w] | lineBits_[3][w];
  }
  // Draws square, then every square of its lines in redraw order, with the
  // painter (which is set).
  void paintAround(Square square);

  int side_ = ClassicSide;
  std::size_t wordCount_ = 1;     // words of a SquareBits that hold squares of this side
  uint64_t lastWordSquares_ = 0;  // the bits of the last word that are squares
  const LineMasks* masks_ = nullptr;
  SquareBits queens_{};
  std::array<SquareBits, 4> lineBits_{};  // squares on an occupied row, column, rising and falling line
  std::array<std::array<uint8_t, MostLines>, 4> lineQueens_{};  // queens on each line, by kind
  std::array<Square, MaxSide> placedQueens_{};
  int queenCount_ = 0;
  SquarePainter* painter_ = nullptr;
};
