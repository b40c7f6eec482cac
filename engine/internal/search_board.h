// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The board as the bitboard search sees it: its side, the most queens a
// covering may have, and each square's lines as a set of squares; and the
// square a node branches on, which the task cutting and the walk choose alike.
// Included by the engine's build sources only.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <vector>

#include "engine/internal/square_set.h"
#include "engine/search_tasks.h"
#include "notation/board_geometry.h"

namespace {

template <int W>
class SearchBoard {
 public:
  explicit SearchBoard(const SearchSettings& settings)
      : side_(settings.side),
        queenLimit_(settings.maxQueens > 0 ? std::min(settings.maxQueens, settings.side) : settings.side) {
    const int squares = side_ * side_;
    lines_.resize(static_cast<size_t>(squares));
    for (int a = 0; a < squares; ++a)
      for (int b = 0; b < squares; ++b)
        if (notation::OnSameLine(a % side_, a / side_, b % side_, b / side_)) lines_[static_cast<size_t>(a)].set(b);
    for (int square = 0; square < squares; ++square) allSquares_.set(square);
  }

  int side() const { return side_; }
  // The most queens a covering may have: the settings' limit, or the side.
  int queenLimit() const { return queenLimit_; }
  // True when the settings limit the queens below the side.
  bool limitsQueens() const { return queenLimit_ < side_; }
  const SquareSet<W>& allSquares() const { return allSquares_; }
  // The squares a queen on square covers: its row, column and diagonals, itself included.
  const SquareSet<W>& linesThrough(int square) const { return lines_[static_cast<size_t>(square)]; }

  // The uncovered square with the fewest candidates (free squares that
  // would cover it), and in `fewest` how many; it stops at one with one or none.
  int BranchSquare(const SquareSet<W>& uncovered, const SquareSet<W>& free, int& fewest) const {
    int best = -1;
    fewest = INT_MAX;
    uncovered.forEach([&](int square) {
      const int candidates = free.countAnd(linesThrough(square));
      if (candidates < fewest) {
        fewest = candidates;
        best = square;
      }
      return candidates > 1;
    });
    return best;
  }

 private:
  int side_;
  int queenLimit_;
  std::vector<SquareSet<W>> lines_;
  SquareSet<W> allSquares_;
};

}  // namespace
