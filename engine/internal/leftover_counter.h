// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Counting the coverings of a leftover: a node of the covering search with
// at most 128 uncovered squares, renumbered from 0 so that every set of them
// is one or two 64-bit words and every step a handful of instructions.
//
// What is left to do there is a graph problem: choose queens on allowed
// squares, no two on one line, so that each uncovered square holds one or is
// on a line with one. Which squares of the board they are no longer matters,
// only which of them share a line; so once at most eight squares may still
// hold a queen, every subset of them is tried at once as a bit of a mask (see
// subset_masks.h), and most coverings of a large board are counted there
// without being visited one by one.
//
// Included by the engine sources only, so each is built with its own flags.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <atomic>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>
#ifdef __BMI2__
#include <immintrin.h>
#endif

#include "engine/internal/subset_masks.h"
#include "notation/board_geometry.h"

namespace {

// Ways to cover a leftover, by number of queens added: a board holds at most
// 32 queens, and a subset answer adds zeros up to eight places further. Each
// step adds at most 2^8 to one of them, so they cannot pass 2^64 - 1 in fewer
// than 2^56 steps, years of one leftover; the tally checks its own sums.
struct QueenCounts {
  std::array<uint64_t, notation::EngineMaxSide + 8 + 1> byQueens{};
};

// Two words of squares, for leftovers of 65 to 128.
__extension__ using TwoWords = unsigned __int128;

inline int CountOf(uint64_t set) { return __builtin_popcountll(set); }
inline int CountOf(TwoWords set) {
  return __builtin_popcountll(static_cast<uint64_t>(set)) + __builtin_popcountll(static_cast<uint64_t>(set >> 64));
}
inline int LowestOf(uint64_t set) { return __builtin_ctzll(set); }
inline int LowestOf(TwoWords set) {
  const auto low = static_cast<uint64_t>(set);
  return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(set >> 64));
}

// The bits of x where mask has one, packed at the bottom.
inline uint64_t ExtractBits(uint64_t x, uint64_t mask) {
#ifdef __BMI2__
  return _pext_u64(x, mask);
#else
  uint64_t packed = 0;
  for (uint64_t bit = 1; mask != 0; mask &= mask - 1, bit <<= 1)
    if ((x & mask & (~mask + 1)) != 0) packed |= bit;
  return packed;
#endif
}

// Set is uint64_t for up to 64 squares or TwoWords for up to 128. The
// two-word counter hands each branch that gets down to 64 squares to a
// one-word counter.
template <class Set>
class LeftoverCounter {
  template <class>
  friend class LeftoverCounter;  // the two-word counter fills in the one-word one's lines

 public:
  static constexpr int MostSquares = 8 * sizeof(Set);
  static constexpr bool OneWord = std::is_same_v<Set, uint64_t>;

  // stop: the run's stop flag (may be null); narrower: the one-word counter
  // that takes over small branches (two words only).
  LeftoverCounter(int boardSize, const std::atomic<bool>* stop, LeftoverCounter<uint64_t>* narrower = nullptr)
      : stop_(stop),
        narrower_(narrower),
        size_(boardSize),
        rows_(static_cast<size_t>(boardSize)),
        columns_(static_cast<size_t>(boardSize)),
        rising_(static_cast<size_t>(notation::LineCount(notation::LineKind::Rising, boardSize))),
        falling_(static_cast<size_t>(notation::LineCount(notation::LineKind::Falling, boardSize))),
        linesOf_(static_cast<size_t>(boardSize * boardSize)) {
    for (int square = 0; square < boardSize * boardSize; ++square) linesOf_[static_cast<size_t>(square)] = LinesOf(square);
  }

  // Takes the board squares (row * side + column) of a leftover, at most
  // MostSquares, as its squares 0..count-1, and works out which share a line.
  void load(const std::array<int, MostSquares>& squares, int count) {
    if constexpr (!OneWord) squares_ = squares;  // for handing branches on
    // Each line's squares as one set, then a square's lines are four lookups.
    std::array<Lines, MostSquares> lines;  // the first count written before read
    for (int i = 0; i < count; ++i) {
      lines[static_cast<size_t>(i)] = linesOf_[static_cast<size_t>(squares[static_cast<size_t>(i)])];
      Clear(lines[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < count; ++i) Mark(lines[static_cast<size_t>(i)], Set{1} << i);
    for (int i = 0; i < count; ++i) {
      const Lines& l = lines[static_cast<size_t>(i)];
      reach_[static_cast<size_t>(i)] = rows_[l.row] | columns_[l.column] | rising_[l.rising] | falling_[l.falling];
    }
  }

  // Adds to out[added + j] the ways to cover `uncovered` (not empty) with j
  // more queens, j at most `most` (at least 1), standing on `allowed` squares
  // (a subset of uncovered): over all subsets at once when few squares are
  // allowed, else by a search. Queens that do not attack each other stand on
  // different rows, so j never runs past the board.
  void count(Set uncovered, Set allowed, int added, int most, QueenCounts& out) {
    if constexpr (OneWord) {
      // Past eight allowed squares a search step costs less than the subset
      // masks (one, two or four words up to eight).
      if (CountOf(allowed) > 8)
        search(uncovered, allowed, added, most, out);
      else
        Enqueue(uncovered, allowed, added, most, out);
      for (int i = 0; i < LeafQueues; ++i) Empty(i, out);
    } else {
      if (CountOf(uncovered) <= LeftoverCounter<uint64_t>::MostSquares)
        Narrow(uncovered, allowed, added, most, out);
      else
        search(uncovered, allowed, added, most, out);
    }
  }

  // For `most` when any number of queens will do.
  static constexpr int NoLimit = 1 << 20;

  uint64_t nodes = 0;  // steps taken, for rates

 private:
  // Leaves waiting for the subset masks, by size (see Enqueue).
  struct Leaf {
    uint64_t uncovered, allowed;
    int added, most;
  };
  struct LeafQueue {
    static constexpr int Capacity = 64;
    std::array<Leaf, Capacity> leaves;  // written before read
    int size = 0;
  };
  static constexpr int LeafQueues = 3;

  // count's search: branches on the uncovered square with the fewest allowed
  // squares that cover it.
  void search(Set uncovered, Set allowed, int added, int most, QueenCounts& out) {
    // One leftover of a large board can take minutes: the stop flag is read
    // every few thousand steps, and once it is set every call returns.
    if (halted_) return;
    if ((++nodes & 0xfff) == 0 && stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
      halted_ = true;
      return;
    }
    if (most == 1) {
      // The last queen: on an allowed square that covers everything.
      Set fits = allowed;
      for (Set u = uncovered; u != 0 && fits != 0; u &= u - 1) fits &= reach_[LowestOf(u)];
      out.byQueens[static_cast<size_t>(added + 1)] += static_cast<uint64_t>(CountOf(fits));
      return;
    }
    // The best cover counts bound what the queens left can reach. With three
    // to go they bound the two after each branch's queen too (the counts
    // before a queen bound those after it): a branch whose queen covers
    // fewer than `least` uncovered squares ends here, not a step later, as
    // most branches of a search with few queens left would, each after a
    // count of its own.
    int least = 0;
    if (most <= 3) {
      const BestCounts best = BestCovers(uncovered, allowed, most);
      least = CountOf(uncovered) - best.first - (most == 3 ? best.second : 0);
      if ((most == 3 ? best.third : best.second) < least) return;
    }
    // That square, and the allowed squares that cover every uncovered one.
    Set fits = allowed;
    unsigned best = ~0u;  // candidates << 8 | square
    for (Set u = uncovered; u != 0; u &= u - 1) {
      const auto i = static_cast<unsigned>(LowestOf(u));
      const Set r = reach_[i];
      fits &= r;
      best = std::min(best, static_cast<unsigned>(CountOf(r & allowed)) << 8 | i);
    }
    if (best >> 8 == 0) return;
    out.byQueens[static_cast<size_t>(added + 1)] += static_cast<uint64_t>(CountOf(fits));
    // A queen that covers everything attacks every other candidate, so the
    // rest need not forbid it. Later branches forbid the earlier candidates:
    // each covering once.
    Set open = allowed;
    for (Set c = reach_[best & 0xff] & allowed & ~fits; c != 0; c &= c - 1) {
      const int q = LowestOf(c);
      const Set hit = reach_[static_cast<size_t>(q)];
      const Set next = open & ~hit;
      if (most == 3 && CountOf(hit & uncovered) < least) {
        open &= ~(Set{1} << q);
        continue;
      }
      if constexpr (OneWord) {
        if (CountOf(next) > 8)
          search(uncovered & ~hit, next, added + 1, most - 1, out);
        else
          Enqueue(uncovered & ~hit, next, added + 1, most - 1, out);
      } else if (next != 0) {
        count(uncovered & ~hit, next, added + 1, most - 1, out);
      }
      open &= ~(Set{1} << q);
    }
  }

  // Queues a leaf (at most eight squares allowed) with others of its size,
  // to be counted in one tight loop. Most of the time goes to mispredicted
  // branches, and the queue saves the one that chose the leaf's size, and a
  // call, for each. All of them add to the same `out`: count empties the
  // queues before it returns.
  void Enqueue(uint64_t uncovered, uint64_t allowed, int added, int most, QueenCounts& out) {
    const int k = CountOf(allowed);
    const int i = k <= 6 ? 0 : k - 6;
    LeafQueue& queue = queues_[static_cast<size_t>(i)];
    queue.leaves[static_cast<size_t>(queue.size)] = {uncovered, allowed, added, most};
    queue.size += allowed != 0 ? 1 : 0;  // nothing allowed: no covering, dropped without a branch
    if (queue.size == LeafQueue::Capacity) Empty(i, out);
  }

  // Counts the leaves waiting in queue i: 6 squares or fewer, 7, 8.
  void Empty(int i, QueenCounts& out) {
    LeafQueue& queue = queues_[static_cast<size_t>(i)];
    const auto leaves = std::span(queue.leaves).first(static_cast<size_t>(queue.size));
    queue.size = 0;
    switch (i) {
      case 0:
        CountSubsets(SubsetMasks<6>::instance(), leaves, out);
        break;
      case 1:
        CountSubsets(SubsetMasks<7>::instance(), leaves, out);
        break;
      default:
        CountSubsets(SubsetMasks<8>::instance(), leaves, out);
    }
  }

  // The largest cover counts of the allowed squares on the uncovered ones,
  // as many as most (two or three): that many queens cannot cover more. With
  // more queens to go the bound seldom cuts, and costs more than it saves.
  struct BestCounts {
    int first = 0, second = 0, third = 0;
  };
  BestCounts BestCovers(Set uncovered, Set allowed, int most) const {
    assert(most == 2 || most == 3);
    BestCounts best;  // kept without branches
    if (most == 2) {
      for (Set x = allowed; x != 0; x &= x - 1) {
        const int c = CountOf(reach_[static_cast<size_t>(LowestOf(x))] & uncovered);
        best.second = std::max(best.second, std::min(c, best.first));
        best.first = std::max(best.first, c);
      }
    } else {
      for (Set x = allowed; x != 0; x &= x - 1) {
        const int c = CountOf(reach_[static_cast<size_t>(LowestOf(x))] & uncovered);
        const int below = std::min(c, best.first);
        best.first = std::max(best.first, c);
        best.third = std::max(best.third, std::min(below, best.second));
        best.second = std::max(best.second, below);
      }
    }
    return best;
  }

  // Each leaf of a queue, with the masks of its size.
  template <int Squares>
  void CountSubsets(const SubsetMasks<Squares>& masks, std::span<const Leaf> leaves, QueenCounts& out) const {
    for (const Leaf& l : leaves) CountSubsets(masks, l.uncovered, l.allowed, l.added, l.most, out);
  }

  // Every subset of the allowed squares (Squares of them or fewer) whose
  // queens do not see each other and cover every uncovered square, counted
  // by size.
  template <int Squares>
  void CountSubsets(const SubsetMasks<Squares>& masks, uint64_t uncovered, uint64_t allowed, int added, int most,
                    QueenCounts& out) const {
    using Masks = SubsetMasks<Squares>;
    typename Masks::Mask valid;
    valid.fill(~uint64_t{0});
    // Most of the time here goes to branches mispredicted at a loop's end, so
    // the loops run a fixed number of times where they can: the squares
    // nobody may stand on four at a time, the allowed ones Squares times. A
    // step past the last square changes nothing (one past the last allowed
    // square: no queen there), and it is chosen without a branch.
    //
    // A square nobody may stand on: some queen covers it.
    for (uint64_t u = uncovered & ~allowed;;) {
      for (int k = 0; k < 4; ++k) {
        const uint64_t real = u != 0 ? ~uint64_t{0} : 0;
        const uint64_t seen = ExtractBits(reach_[static_cast<size_t>(__builtin_ctzll(u | uint64_t{1} << 63))], allowed);
        const auto& covering = masks.hitting[seen];
        for (int w = 0; w < Masks::Words; ++w) valid[w] &= covering[w] | ~real;
        u &= u - 1;
      }
      if (u == 0) break;
    }
    // An allowed square: covered too, and if it holds a queen, no other
    // queen on its lines.
    uint64_t x = allowed;
    for (int i = 0; i < Squares; ++i, x &= x - 1) {
      const uint64_t seen = ExtractBits(reach_[static_cast<size_t>(__builtin_ctzll(x | uint64_t{1} << 63))], allowed);
      const auto& alone = x != 0 ? masks.alone[static_cast<size_t>(i)][seen] : masks.without[static_cast<size_t>(i)];
      for (int w = 0; w < Masks::Words; ++w) valid[w] &= alone[w];
    }
    for (int j = 1; j <= Squares; ++j) {
      if (j > most) break;
      int ways = 0;
      for (int w = 0; w < Masks::Words; ++w) ways += CountOf(valid[w] & masks.bySize[static_cast<size_t>(j)][w]);
      out.byQueens[static_cast<size_t>(added + j)] += static_cast<uint64_t>(ways);
    }
  }

  // Hands a branch of 64 squares or fewer to the one-word counter.
  void Narrow(Set uncovered, Set allowed, int added, int most, QueenCounts& out) {
    const auto low = static_cast<uint64_t>(uncovered), high = static_cast<uint64_t>(uncovered >> 64);
    const int k = CountOf(uncovered), lowCount = CountOf(low);
    const auto compress = [&](Set set) {
      const uint64_t packed = ExtractBits(static_cast<uint64_t>(set), low);
      return lowCount == 64 ? packed : packed | ExtractBits(static_cast<uint64_t>(set >> 64), high) << lowCount;
    };
#ifdef __BMI2__
    // Each square's lines, renumbered: a bit extract or two for each.
    int j = 0;
    for (Set u = uncovered; u != 0; u &= u - 1, ++j)
      narrower_->reach_[static_cast<size_t>(j)] = compress(reach_[static_cast<size_t>(LowestOf(u))]);
#else
    // A bit extract without the instruction takes a step for each bit: work the lines out anew.
    std::array<int, LeftoverCounter<uint64_t>::MostSquares> squares{};
    int j = 0;
    for (Set u = uncovered; u != 0; u &= u - 1, ++j) squares[static_cast<size_t>(j)] = squares_[static_cast<size_t>(LowestOf(u))];
    narrower_->load(squares, k);
#endif
    narrower_->count(k == 64 ? ~uint64_t{0} : (uint64_t{1} << k) - 1, compress(allowed), added, most, out);
  }

  struct Lines {
    uint8_t row, column, rising, falling;
  };

  Lines LinesOf(int square) const {
    // The engine counts rows from the bottom; the line numbers count them from the top.
    const int column = square % size_, rowFromTop = notation::FlipRow(square / size_, size_);
    auto line = [&](notation::LineKind kind) {
      return static_cast<uint8_t>(notation::LineNumber(kind, column, rowFromTop, size_));
    };
    return {line(notation::LineKind::Row), line(notation::LineKind::Column), line(notation::LineKind::Rising),
            line(notation::LineKind::Falling)};
  }
  void Clear(const Lines& l) {
    rows_[l.row] = columns_[l.column] = rising_[l.rising] = falling_[l.falling] = 0;
  }
  void Mark(const Lines& l, Set bit) {
    rows_[l.row] |= bit;
    columns_[l.column] |= bit;
    rising_[l.rising] |= bit;
    falling_[l.falling] |= bit;
  }

  std::array<LeafQueue, LeafQueues> queues_;  // the one-word counter's only

  const std::atomic<bool>* stop_;
  bool halted_ = false;
  LeftoverCounter<uint64_t>* narrower_;
  int size_;
  std::vector<Set> rows_, columns_, rising_, falling_;  // by line, while loading
  std::vector<Lines> linesOf_;  // by board square
  // Both are written by load (or by the two-word counter) before they are read.
  std::array<int, MostSquares> squares_;  // the board square of each (two words)
  std::array<Set, MostSquares> reach_;  // each square's squares on its lines, itself included
};

}  // namespace
