// Counting the coverings of a leftover: a node of the covering search with
// at most 64 uncovered squares, renumbered 0..63 so that every set of them is
// one 64-bit word and every step is a handful of instructions.
//
// What is left to do there is a graph problem: choose queens on allowed
// squares, no two on one line, so that each uncovered square holds one or is
// on a line with one. Squares joined by no chain of such lines are separate
// problems, so the counts of the parts are multiplied instead of searched
// together: most coverings of a large board are counted that way and never
// visited one by one.
//
// Included by the engine sources only, so each is built with its own flags.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/small_leftover_table.h"

namespace {

// Ways to cover a leftover, by number of queens added.
struct QueenCounts {
  static constexpr int Most = 27;  // a board holds at most 26 queens
  std::array<uint64_t, Most> byQueens{};
  int highest = -1;  // the largest number of queens with a way, -1 when there is none

  void add(int queens, uint64_t ways) {
    byQueens[static_cast<size_t>(queens)] += ways;
    if (queens > highest) highest = queens;
  }
};

class LeftoverCounter {
 public:
  static constexpr int MostSquares = 64;

  explicit LeftoverCounter(int boardSize)
      : size_(boardSize),
        rows_(static_cast<size_t>(boardSize)),
        columns_(static_cast<size_t>(boardSize)),
        diagonals_(static_cast<size_t>(2 * boardSize - 1)),
        antidiagonals_(static_cast<size_t>(2 * boardSize - 1)) {}

  // Takes the board squares (row * size + column) of a leftover, at most 64,
  // as its squares 0..count-1, and works out which of them share a line.
  void load(const std::array<int, MostSquares>& squares, int count) {
    // Each line's squares as one word, then a square's lines are four lookups.
    std::array<Lines, MostSquares> lines{};
    for (int i = 0; i < count; ++i) {
      lines[static_cast<size_t>(i)] = LinesOf(squares[static_cast<size_t>(i)]);
      Clear(lines[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < count; ++i) Mark(lines[static_cast<size_t>(i)], uint64_t{1} << i);
    for (int i = 0; i < count; ++i) {
      const Lines& l = lines[static_cast<size_t>(i)];
      reach_[static_cast<size_t>(i)] = rows_[l.row] | columns_[l.column] | diagonals_[l.diagonal] |
                                       antidiagonals_[l.antidiagonal];
    }
  }

  // Adds to out[added + j] the ways to cover `uncovered` (not empty) with j
  // more queens, 1 <= j <= room, standing on `allowed` squares (a subset of
  // uncovered): from the table when there are few enough, else by a search.
  void count(uint64_t uncovered, uint64_t allowed, int added, int room, QueenCounts& out) {
    const int k = __builtin_popcountll(uncovered);
    if (k > SmallLeftoverTable::MostSquares) {
      search(uncovered, allowed, added, room, out);
      return;
    }
    std::array<unsigned, SmallLeftoverTable::MostSquares> square{};
    int i = 0;
    for (uint64_t u = uncovered; u != 0; u &= u - 1) square[static_cast<size_t>(i++)] = static_cast<unsigned>(__builtin_ctzll(u));
    uint32_t key = 0;
    int bit = k;
    for (i = 0; i < k; ++i) {
      const uint64_t r = reach_[square[static_cast<size_t>(i)]];
      key |= static_cast<uint32_t>((allowed >> square[static_cast<size_t>(i)]) & 1) << i;
      for (int j = i + 1; j < k; ++j, ++bit) key |= static_cast<uint32_t>((r >> square[static_cast<size_t>(j)]) & 1) << bit;
    }
    uint32_t ways = table_.ways(k, key);
    for (int j = 1; ways != 0 && j <= room; ++j, ways >>= SmallLeftoverTable::BitsPerCount)
      if (const uint32_t w = ways & ((1u << SmallLeftoverTable::BitsPerCount) - 1); w != 0) out.add(added + j, w);
  }

  uint64_t nodes = 0;  // steps taken, for rates

 private:
  // count's search: branches on the uncovered square with the fewest allowed
  // squares that cover it.
  void search(uint64_t uncovered, uint64_t allowed, int added, int room, QueenCounts& out) {
    ++nodes;
    // The uncovered square with the fewest allowed squares that cover it, and
    // the allowed squares that cover every uncovered one.
    uint64_t fits = allowed;
    unsigned best = ~0u;  // candidates << 6 | square
    for (uint64_t u = uncovered; u != 0; u &= u - 1) {
      const unsigned i = static_cast<unsigned>(__builtin_ctzll(u));
      const uint64_t r = reach_[i];
      fits &= r;
      best = std::min(best, static_cast<unsigned>(__builtin_popcountll(r & allowed)) << 6 | i);
    }
    if (best >> 6 == 0) return;
    if (fits != 0) out.add(added + 1, static_cast<uint64_t>(__builtin_popcountll(fits)));
    if (room == 1) return;
    // A queen that covers everything attacks every other candidate, so the
    // rest need not forbid it. Later branches forbid the earlier candidates:
    // each covering once.
    uint64_t open = allowed;
    for (uint64_t c = reach_[best & 63] & allowed & ~fits; c != 0; c &= c - 1) {
      const int q = __builtin_ctzll(c);
      const uint64_t hit = reach_[static_cast<size_t>(q)];
      const uint64_t next = open & ~hit;
      if (next != 0) count(uncovered & ~hit, next, added + 1, room - 1, out);
      open &= ~(uint64_t{1} << q);
    }
  }

  struct Lines {
    uint8_t row, column, diagonal, antidiagonal;
  };

  Lines LinesOf(int square) const {
    const int row = square / size_, column = square % size_;
    return {static_cast<uint8_t>(row), static_cast<uint8_t>(column), static_cast<uint8_t>(row - column + size_ - 1),
            static_cast<uint8_t>(row + column)};
  }
  void Clear(const Lines& l) {
    rows_[l.row] = columns_[l.column] = diagonals_[l.diagonal] = antidiagonals_[l.antidiagonal] = 0;
  }
  void Mark(const Lines& l, uint64_t bit) {
    rows_[l.row] |= bit;
    columns_[l.column] |= bit;
    diagonals_[l.diagonal] |= bit;
    antidiagonals_[l.antidiagonal] |= bit;
  }

  const SmallLeftoverTable& table_ = SmallLeftoverTable::instance();
  int size_;
  std::vector<uint64_t> rows_, columns_, diagonals_, antidiagonals_;  // by line, while loading
  std::array<uint64_t, MostSquares> reach_{};  // each square's squares on its lines, itself included
};

}  // namespace
