// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine on its own, on every core it may use: every covering, and the
// fewest queens, for the board sizes that finish in seconds to minutes; and
// one fixed part of the 18-by-18 count on one core, the unit a long count is
// made of.
//   build/bench/cover_bench --benchmark_filter='Count/14|Fewest/16|FewestListed/16'
//   build/bench/cover_bench --benchmark_filter=CountPart
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/queens_engine.h"

namespace {

SearchRunOptions EveryCore() {
  SearchRunOptions options;
  options.threads = UsableProcessors();
  return options;
}

void BM_CountAll(benchmark::State& state) {
  SearchSettings settings;
  settings.side = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    const CoveringTally tally = RunSearchTasks(SearchTasks(settings), EveryCore());
    total = tally.approximateTotal();
  }
  state.counters["coverings"] = total;
  state.counters["coverings/s"] = benchmark::Counter(total, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CountAll)->Name("Count")->DenseRange(10, 13)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_CountAll)->Name("Count")->DenseRange(14, 16)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

// Part 1000 of 4096 of the 18-by-18 count: a few of its subtrees, some
// seconds of one core, from the middle of the task list where most parts lie.
void BM_CountPart(benchmark::State& state) {
  SearchSettings settings;
  settings.side = static_cast<int>(state.range(0));
  SearchRunOptions options;
  options.part = static_cast<int>(state.range(1));
  options.parts = static_cast<int>(state.range(2));
  double total = 0;
  for (auto _ : state) total = RunSearchTasks(SearchTasks(settings), options).approximateTotal();
  state.counters["coverings"] = total;
  state.counters["coverings/s"] = benchmark::Counter(total, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CountPart)->Name("CountPart")->Args({18, 1000, 4096})->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_Fewest(benchmark::State& state) {
  SearchSettings settings;
  settings.side = static_cast<int>(state.range(0));
  FewestResult result;
  for (auto _ : state) result = FindFewest(settings, EveryCore());
  state.counters["fewest"] = result.queens;
  state.counters["coverings"] =
      static_cast<double>(result.tally.weighted[static_cast<size_t>(result.queens)] / CoveringTally::Scale);
}
BENCHMARK(BM_Fewest)->Name("Fewest")->DenseRange(10, 13)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_Fewest)->Name("Fewest")->DenseRange(14, 18)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

// The fewest coverings listed one by one, against the count above.
void BM_FewestListed(benchmark::State& state) {
  SearchSettings settings;
  settings.side = static_cast<int>(state.range(0));
  settings.symmetry = false;  // as queens-solve asks for a listing
  size_t listed = 0;
  for (auto _ : state) {
    SearchRunOptions options = EveryCore();
    listed = 0;
    options.sink = [&](const std::vector<int>&) { ++listed; };
    FindFewest(settings, options);
  }
  state.counters["coverings"] = static_cast<double>(listed);
}
BENCHMARK(BM_FewestListed)->Name("FewestListed")->DenseRange(10, 13)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_FewestListed)->Name("FewestListed")->DenseRange(14, 18)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
