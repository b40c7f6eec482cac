// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// GO's first covering with the fewest queens in the window at the fast pace:
// the time from GO until the status line says it is solved, drawn frame by
// frame through the event loop, as a player waits for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "bench/fast_pace_window.h"
#include "core/fewest_queens.h"

namespace {

void BM_FirstCoveringDrawn(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  FastPaceWindow shown(side, FewestCoveringQueens(side));
  MainWindow& window = shown.window;
  auto* reset = shown.reset();
  auto* go = shown.go();
  double seconds = 0;
  for (auto _ : state) {
    reset->click();
    QElapsedTimer sinceGo;
    sinceGo.start();
    go->click();
    while (window.isSearching()) QApplication::processEvents();
    seconds = static_cast<double>(sinceGo.nsecsElapsed()) / 1e9;
  }
  if (window.search().state() != CoverSearch::State::Solved) state.SkipWithError("the search ended without a covering");
  state.counters["seconds"] = seconds;
  state.counters["steps"] = static_cast<double>(window.search().stepsTaken());
  reset->click();
}
BENCHMARK(BM_FirstCoveringDrawn)->DenseRange(1, 18)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
