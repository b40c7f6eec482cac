// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search alone, with no painter: every solution up to exhaustion.
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/cover_search.h"
#include "notation/board_geometry.h"

namespace {

// Runs a whole enumeration; returns the steps taken.
long Enumerate(int queens) {
  Board board;
  CoverSearch search(board);
  search.restart(queens);
  long steps = 0;
  do steps += search.runSlice();
  while (search.state() != CoverSearch::State::Exhausted);
  return steps;
}

void BM_EnumerateAll(benchmark::State& state) {
  const int queens = static_cast<int>(state.range(0));
  long steps = 0;
  for (auto _ : state) benchmark::DoNotOptimize(steps = Enumerate(queens));
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_EnumerateAll)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// The same search with the plainest 8×8 bitboard: one 64-bit word of queens
// and one for each kind of line, no painter and no other side; what the
// board for every side is measured against (its 8×8 search should stay
// within five times this).
class PlainBitboardSearch {
 public:
  explicit PlainBitboardSearch(int maxQueens) : maxQueens_(maxQueens) {
    for (int i = 0; i < 64; ++i) {
      const int column = i % 8, row = i / 8;
      for (int j = 0; j < 64; ++j) {
        const int c = j % 8, r = j / 8;
        const uint64_t bit = uint64_t{1} << j;
        for (const notation::LineKind kind : notation::LineKinds)
          if (notation::LineNumber(kind, c, r, 8) == notation::LineNumber(kind, column, row, 8))
            lines_[i][static_cast<std::size_t>(kind)] |= bit;
      }
    }
  }
  // Every step to exhaustion, as the window's slices take them.
  long enumerate() {
    long steps = 0;
    int at = -1;
    while (true) {
      ++steps;
      if (count_ == maxQueens_ && at >= 0) remove(at);
      const uint64_t free = ~covered() & (at + 1 >= 64 ? 0 : ~uint64_t{0} << (at + 1));
      if (free != 0) {
        at = std::countr_zero(free);
        place(at);
        if (covered() == ~uint64_t{0}) ++solutions_;
      } else if (count_ == 0) {
        return steps;
      } else {
        at = placed_[static_cast<size_t>(count_ - 1)];
        remove(at);
      }
    }
  }
  long solutions() const { return solutions_; }

 private:
  uint64_t covered() const { return queens_ | kinds_[0] | kinds_[1] | kinds_[2] | kinds_[3]; }
  void place(int i) {
    placed_[static_cast<size_t>(count_++)] = i;
    queens_ |= uint64_t{1} << i;
    for (size_t k = 0; k < 4; ++k) kinds_[k] ^= lines_[static_cast<size_t>(i)][k];
  }
  void remove(int i) {
    --count_;
    queens_ &= ~(uint64_t{1} << i);
    for (size_t k = 0; k < 4; ++k) kinds_[k] ^= lines_[static_cast<size_t>(i)][k];
  }
  std::array<std::array<uint64_t, 4>, 64> lines_{};
  std::array<uint64_t, 4> kinds_{};
  uint64_t queens_ = 0;
  std::array<int, 8> placed_{};
  int count_ = 0, maxQueens_;
  long solutions_ = 0;
};

// All of 1 to 8 queens in one go: 892,704 steps.
void BM_EnumerateOneToEight(benchmark::State& state) {
  for (auto _ : state) {
    long steps = 0;
    for (int queens = 1; queens <= 8; ++queens) steps += Enumerate(queens);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(BM_EnumerateOneToEight)->Unit(benchmark::kMillisecond);

// The same with the plain bitboard; the steps counted must be the same 892,704.
void BM_EnumerateOneToEightPlainBitboard(benchmark::State& state) {
  long steps = 0, solutions = 0;
  for (auto _ : state) {
    steps = solutions = 0;
    for (int queens = 1; queens <= 8; ++queens) {
      PlainBitboardSearch search(queens);
      steps += search.enumerate();
      solutions += search.solutions();
    }
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["solutions"] = static_cast<double>(solutions);
}
BENCHMARK(BM_EnumerateOneToEightPlainBitboard)->Unit(benchmark::kMillisecond);

// The whole 11×11 search with five queens (the window's board for every side).
void BM_Enumerate11By11FiveQueens(benchmark::State& state) {
  long steps = 0;
  for (auto _ : state) {
    Board board(11);
    CoverSearch search(board);
    search.restart(5);
    steps = 0;
    do steps += search.runSlice();
    while (search.state() != CoverSearch::State::Exhausted);
    benchmark::DoNotOptimize(steps);
  }
  state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_Enumerate11By11FiveQueens)->Unit(benchmark::kMillisecond);

}  // namespace
