// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/cover_cut.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <vector>

#include "core/line_masks.h"

namespace {

// For every square, the squares a queen on it sees: its four lines (which
// hold the square itself).
struct Reach {
  std::array<std::vector<SquareBits>, MaxSide + 1> bySide;
  Reach() {
    for (int side = MinSide; side <= MaxSide; ++side) {
      const LineMasks& masks = LineMasksFor(side);
      auto& reach = bySide[static_cast<std::size_t>(side)];
      reach.resize(static_cast<std::size_t>(side * side));
      for (std::size_t square = 0; square < reach.size(); ++square) {
        for (std::size_t kind = 0; kind < 4; ++kind) {
          const SquareBits& line = masks.lines[kind][masks.linesOfSquare[square][kind]];
          for (std::size_t w = 0; w < SquareWords; ++w) reach[square][w] |= line[w];
        }
      }
    }
  }
};

const std::vector<SquareBits>& ReachOf(int side) {
  static const Reach all;
  return all.bySide[static_cast<std::size_t>(side)];
}

}  // namespace

bool MightStillCover(const Board& board, int from, int queensLeft) {
  const std::size_t words = board.wordCount();
  const auto& reach = ReachOf(board.side());
  SquareBits uncovered{}, candidates{};
  int uncoveredCount = 0;
  for (std::size_t w = 0; w < words; ++w) {
    uncovered[w] = board.freeWord(w);
    uncoveredCount += std::popcount(uncovered[w]);
    const int first = from - static_cast<int>(w * 64);
    const uint64_t fromHere = first <= 0 ? ~uint64_t{0} : first >= 64 ? 0 : ~uint64_t{0} << first;
    candidates[w] = uncovered[w] & fromHere;
  }
  if (uncoveredCount == 0) return true;
  if (queensLeft <= 0) return false;

  // Greedy: an uncovered square whose possible queens are all unused by the
  // squares counted so far needs one more queen. Reading order takes the
  // squares before `from` first, whose queens are the fewest.
  SquareBits used{};
  int needed = 0;
  for (std::size_t w = 0; w < words; ++w) {
    for (uint64_t bits = uncovered[w]; bits != 0; bits &= bits - 1) {
      const SquareBits& sees = reach[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      bool any = false, shared = false;
      for (std::size_t v = 0; v < words; ++v) {
        const uint64_t queens = candidates[v] & sees[v];
        any = any || queens != 0;
        shared = shared || (queens & used[v]) != 0;
      }
      if (!any) return false;  // a dead square
      if (shared) continue;
      for (std::size_t v = 0; v < words; ++v) used[v] |= candidates[v] & sees[v];
      if (++needed > queensLeft) return false;
    }
  }

  // The best queensLeft candidates together must see every uncovered square.
  std::array<int, MaxSide> best{};  // the largest counts, in falling order
  const auto keep = static_cast<std::size_t>(queensLeft);
  for (std::size_t w = 0; w < words; ++w) {
    for (uint64_t bits = candidates[w]; bits != 0; bits &= bits - 1) {
      const SquareBits& sees = reach[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      int count = 0;
      for (std::size_t v = 0; v < words; ++v) count += std::popcount(uncovered[v] & sees[v]);
      if (count <= best[keep - 1]) continue;
      std::size_t at = keep - 1;
      while (at > 0 && best[at - 1] < count) {
        best[at] = best[at - 1];
        --at;
      }
      best[at] = count;
    }
  }
  int total = 0;
  for (std::size_t i = 0; i < keep; ++i) total += best[i];
  return total >= uncoveredCount;
}
