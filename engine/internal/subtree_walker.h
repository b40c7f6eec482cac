// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The walk through one task's subtree of the bitboard search, adding the
// coverings it holds to a tally (and handing each to a sink, when one is
// given). Included by the engine's build sources only.
//
// A node holds the uncovered squares and, among them, the free ones where a
// queen may still go (a queen never stands on a covered square, since queens
// do not attack each other). It picks the uncovered square with the fewest
// free squares that would cover it and branches on each of those; the later
// branches forbid the earlier candidates, so every covering is reached once.
// Once no more than 128 squares are uncovered, a count (not a listing) goes on
// in LeftoverCounter, which counts most coverings without visiting them.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/covering_tally.h"
#include "engine/internal/bitboard_task.h"
#include "engine/internal/leftover_counter.h"
#include "engine/internal/search_board.h"
#include "engine/internal/square_set.h"
#include "engine/search_tasks.h"
#include "notation/board_geometry.h"

namespace {

template <int W>
class SubtreeWalker {
 public:
  // stop may be null; once it is seen set, the walk unwinds.
  SubtreeWalker(const SearchBoard<W>& board, const BitboardTask<W>& task, CoveringTally& tally,
                const CoveringSink& sink, const std::atomic<bool>* stop)
      : board_(board), task_(task), tally_(tally), sink_(sink), stop_(stop) {}

  // Adds the task's coverings to the tally, and the nodes visited to its nodes.
  void Walk() {
    if (task_.depth > board_.queenLimit()) return;
    std::copy(task_.queens.begin(), task_.queens.end(), queens_.begin());
    if (!task_.uncovered.any())
      AddCovering(task_.depth, task_.inOrbit);
    else
      Search(task_.uncovered, task_.free, task_.depth, task_.inOrbit);
    tally_.nodes += nodes_ + (oneWordCounter_ ? oneWordCounter_->nodes : 0) +
                    (twoWordCounter_ ? twoWordCounter_->nodes : 0);
  }

 private:
  // True when `left` more queens cannot cover every uncovered square: even
  // the free squares that cover the most do not add up to enough. Queens
  // that do not attack each other stand in different rows and different
  // columns, so only the best square of each row counts, and of each column.
  bool OutOfReach(const SquareSet<W>& uncovered, const SquareSet<W>& free, int left) const {
    const int side = board_.side();
    const int need = uncovered.count();
    std::array<int, notation::EngineMaxSide> byRow{}, byColumn{};
    free.forEach([&](int queen) {
      const int covers = uncovered.countAnd(board_.linesThrough(queen));
      int& row = byRow[static_cast<size_t>(queen / side)];
      int& column = byColumn[static_cast<size_t>(queen % side)];
      row = std::max(row, covers);
      column = std::max(column, covers);
      return true;
    });
    const auto reach = [&](std::array<int, notation::EngineMaxSide>& best) {
      const auto end = best.begin() + side;
      const int keep = std::min(left, side);
      std::partial_sort(best.begin(), best.begin() + keep, end, std::greater<>());
      int sum = 0;
      for (int i = 0; i < keep; ++i) sum += best[static_cast<size_t>(i)];
      return sum;
    };
    return reach(byRow) < need || reach(byColumn) < need;
  }

  // Few enough uncovered squares for a word or two: counted in bulk, when
  // no covering has to be seen.
  bool CountLeftover(const SquareSet<W>& uncovered, const SquareSet<W>& free, int depth, int inOrbit) {
    if (sink_) return false;
    const int uncoveredCount = uncovered.count();
    if (uncoveredCount > LeftoverCounter<TwoWords>::MostSquares) return false;
    // A queen in the first queen's orbit changes the covering's weight:
    // settle each free square of it first, a queen there or none.
    int inside = -1;
    (free & task_.orbit).forEach([&](int square) {
      inside = square;
      return false;
    });
    if (inside >= 0) {
      const SquareSet<W>& covered = board_.linesThrough(inside);
      const SquareSet<W> rest = uncovered.without(covered), next = free.without(covered);
      queens_[static_cast<size_t>(depth)] = inside;
      if (!rest.any())
        AddCovering(depth + 1, inOrbit + 1);
      else if (next.any())
        Search(rest, next, depth + 1, inOrbit + 1);
      SquareSet<W> without = free;
      without.reset(inside);
      if (without.any()) Search(uncovered, without, depth, inOrbit);
      return true;
    }
    QueenCounts ways;
    const int most = board_.limitsQueens() ? board_.queenLimit() - depth : LeftoverCounter<uint64_t>::NoLimit;
    if (!oneWordCounter_) oneWordCounter_.emplace(board_.side(), stop_);
    if (uncoveredCount <= LeftoverCounter<uint64_t>::MostSquares) {
      CountWith(*oneWordCounter_, uncovered, free, most, ways);
    } else {
      if (!twoWordCounter_) twoWordCounter_.emplace(board_.side(), stop_, &*oneWordCounter_);
      CountWith(*twoWordCounter_, uncovered, free, most, ways);
    }
    const uint64_t weight = task_.weights[static_cast<size_t>(inOrbit)];
    for (int added = 1; added <= board_.side() - depth; ++added)
      tally_.add(static_cast<size_t>(depth + added), ways.byQueens[static_cast<size_t>(added)], weight);
    return true;
  }

  // The leftover's squares renumbered from 0 into the counter, and counted.
  template <class Set>
  static void CountWith(LeftoverCounter<Set>& counter, const SquareSet<W>& uncovered, const SquareSet<W>& free,
                        int most, QueenCounts& ways) {
    std::array<int, LeftoverCounter<Set>::MostSquares> squares{};
    Set allowed = 0;
    int renumbered = 0;
    uncovered.forEach([&](int square) {
      if (free.test(square)) allowed |= Set{1} << renumbered;
      squares[static_cast<size_t>(renumbered++)] = square;
      return true;
    });
    counter.load(squares, renumbered);
    const Set all = renumbered == LeftoverCounter<Set>::MostSquares ? ~Set{0} : (Set{1} << renumbered) - 1;
    counter.count(all, allowed, 0, most, ways);
  }

  // The queens placed, `depth` of them, cover the board.
  void AddCovering(int depth, int inOrbit) {
    const uint64_t weight = task_.weights[static_cast<size_t>(inOrbit)];
    tally_.add(static_cast<size_t>(depth), 1, weight);
    if (sink_) sink_(std::vector<int>(queens_.begin(), queens_.begin() + depth));
  }

  // One queen left: it must stand on a free square that covers every
  // uncovered one, so the coverings are counted without a search.
  void LastQueen(const SquareSet<W>& uncovered, const SquareSet<W>& free, int depth, int inOrbit) {
    SquareSet<W> fits = free;
    bool none = false;
    uncovered.forEach([&](int square) {
      fits = fits & board_.linesThrough(square);
      none = !fits.any();
      return !none;
    });
    if (none) return;
    if (sink_) {
      fits.forEach([&](int queen) {
        queens_[static_cast<size_t>(depth)] = queen;
        AddCovering(depth + 1, inOrbit + (task_.orbit.test(queen) ? 1 : 0));
        return true;
      });
      return;
    }
    // A queen in the first queen's orbit changes the covering's weight.
    const int inside = fits.countAnd(task_.orbit), outside = fits.count() - inside;
    const auto placed = static_cast<size_t>(depth + 1);
    tally_.add(placed, static_cast<uint64_t>(outside), task_.weights[static_cast<size_t>(inOrbit)]);
    if (inside > 0)
      tally_.add(placed, static_cast<uint64_t>(inside), task_.weights[static_cast<size_t>(inOrbit + 1)]);
  }

  // A handful of uncovered squares: the queens still to come stand among
  // them (free squares are uncovered), so every choice of them is tried
  // as a small set. False when there are too many, or the coverings must be
  // seen one by one.
  bool FewLeft(const SquareSet<W>& uncovered, const SquareSet<W>& free, int depth, int inOrbit) {
    constexpr int Most = 3;  // more costs more than the search it saves
    if (sink_) return false;
    std::array<int, Most> squares{};
    int count = 0;
    bool many = false;
    uncovered.forEach([&](int square) {
      if (count == Most) {
        many = true;
        return false;
      }
      squares[static_cast<size_t>(count++)] = square;
      return true;
    });
    if (many) return false;
    // covers[i]: the small squares a queen on square i covers, itself included.
    std::array<unsigned, Most> covers{};
    unsigned freeSet = 0, orbitSet = 0;
    for (int i = 0; i < count; ++i) {
      const int square = squares[static_cast<size_t>(i)];
      covers[static_cast<size_t>(i)] |= 1u << i;
      if (free.test(square)) freeSet |= 1u << i;
      if (task_.orbit.test(square)) orbitSet |= 1u << i;
      for (int j = i + 1; j < count; ++j)
        if (board_.linesThrough(square).test(squares[static_cast<size_t>(j)])) {
          covers[static_cast<size_t>(i)] |= 1u << j;
          covers[static_cast<size_t>(j)] |= 1u << i;
        }
    }
    const unsigned all = (1u << count) - 1;
    for (unsigned set = freeSet; set != 0; set = (set - 1) & freeSet) {
      unsigned covered = 0;
      bool apart = true;
      for (unsigned rest = set; rest != 0; rest &= rest - 1) {
        const unsigned coversOfLowest = covers[static_cast<size_t>(__builtin_ctz(rest))];
        apart = apart && (coversOfLowest & set) == (rest & -rest);
        covered |= coversOfLowest;
      }
      if (!apart || covered != all) continue;
      const int placed = depth + __builtin_popcount(set);
      if (placed > board_.queenLimit()) continue;
      tally_.add(static_cast<size_t>(placed), 1,
                 task_.weights[static_cast<size_t>(inOrbit + __builtin_popcount(set & orbitSet))]);
    }
    return true;
  }

  void Search(const SquareSet<W>& uncovered, const SquareSet<W>& free, int depth, int inOrbit) {
    // The stop flag is read every thousand steps, and once it is set the
    // whole subtree unwinds.
    if (halted_) return;
    if ((++nodes_ & 0x3ff) == 0 && stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
      halted_ = true;
      return;
    }
    const int left = board_.queenLimit() - depth;
    if (left <= 0) return;
    // The last queen, and the bound on what the queens left can reach,
    // come before a leftover is counted: renumbering its squares costs
    // more than either.
    if (left == 1) {
      LastQueen(uncovered, free, depth, inOrbit);
      return;
    }
    if (left <= 4 && board_.limitsQueens() && OutOfReach(uncovered, free, left)) return;
    if (CountLeftover(uncovered, free, depth, inOrbit)) return;
    int fewest = 0;
    const int square = board_.BranchSquare(uncovered, free, fewest);
    if (fewest == 0) return;
    SquareSet<W> allowed = free;
    (free & board_.linesThrough(square)).forEach([&](int queen) {
      const SquareSet<W>& covered = board_.linesThrough(queen);
      const SquareSet<W> rest = uncovered.without(covered);
      const int nowInOrbit = inOrbit + (task_.orbit.test(queen) ? 1 : 0);
      queens_[static_cast<size_t>(depth)] = queen;
      if (!rest.any()) {
        AddCovering(depth + 1, nowInOrbit);
      } else {
        const SquareSet<W> next = allowed.without(covered);
        // No free square left for an uncovered one: a dead end, not worth a call.
        if (next.any() && !FewLeft(rest, next, depth + 1, nowInOrbit)) Search(rest, next, depth + 1, nowInOrbit);
      }
      allowed.reset(queen);
      return true;
    });
  }

  const SearchBoard<W>& board_;
  const BitboardTask<W>& task_;
  CoveringTally& tally_;
  const CoveringSink& sink_;
  const std::atomic<bool>* stop_;
  uint64_t nodes_ = 0;
  bool halted_ = false;  // *stop_ was seen set: every call returns at once
  std::array<int, notation::EngineMaxSide> queens_{};  // the squares of the queens placed, in order
  // Made at the first leftover: most tasks of a search with few queens
  // never get there, and the counters' tables are not small.
  std::optional<LeftoverCounter<uint64_t>> oneWordCounter_{};
  std::optional<LeftoverCounter<TwoWords>> twoWordCounter_{};
};

}  // namespace
