// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search alone, with no painter: every solution up to exhaustion.
#include <benchmark/benchmark.h>

#include "core/cover_search.h"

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

// All of 1 to 8 queens in one go: 892,704 steps.
void BM_EnumerateOneToEight(benchmark::State& state) {
  for (auto _ : state) {
    long steps = 0;
    for (int queens = 1; queens <= 8; ++queens) steps += Enumerate(queens);
    benchmark::DoNotOptimize(steps);
  }
}
BENCHMARK(BM_EnumerateOneToEight)->Unit(benchmark::kMillisecond);

}  // namespace
