// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// GO's search at the fast pace: steps a second in the window (drawn, a frame
// at a time, through the event loop) against the same game headless. The
// searches run long: every covering of 8 × 8 with up to 8 queens, GO after
// GO, starting again at the end; 26 × 26 with 11 queens. Drawn, also the
// rate from GO to stop alone (steps_while_searching).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include "bench/fast_pace_window.h"
#include "app/search_pacer.h"
#include "core/game.h"

namespace {

int QueensFor(int side) { return side == 8 ? 8 : 11; }

void BM_FastPaceHeadless(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Game game;
  game.setBoardSide(side);
  game.setPace(Game::Pace::Fast);
  game.setQueenCount(QueensFor(side));
  game.chooseMode(Game::Mode::Solve);
  long long steps = 0;
  for (auto _ : state) {
    if (!game.isSearching()) {
      if (game.search().state() == CoverSearch::State::Exhausted) {
        steps += game.search().stepsTaken();
        game.reset();
      }
      game.go();
    }
    game.runSteps(SearchPacer::FastSliceSteps);
  }
  steps += game.search().stepsTaken();
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FastPaceHeadless)->Arg(8)->Arg(26)->Unit(benchmark::kMicrosecond);

// Each iteration: a tenth of a second of the window's event loop.
void BM_FastPaceDrawn(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  FastPaceWindow shown(side, QueensFor(side));
  MainWindow& window = shown.window;
  auto* reset = shown.reset();
  auto* go = shown.go();
  reset->click();
  long long steps = 0;
  // The time from each GO to the end of the slice that stopped its search:
  // the rate in it is the search's own speed in the window, without what
  // the window does once a covering between then and the next GO (drawing
  // the board and the lines that changed, telling readers).
  qint64 searchingNs = 0;
  QElapsedTimer sinceGo;
  QObject::connect(&window, &MainWindow::sliceFinished, &window, [&] {
    if (window.isSearching() || !sinceGo.isValid()) return;
    searchingNs += sinceGo.nsecsElapsed();
    sinceGo.invalidate();
  });
  for (auto _ : state) {
    QElapsedTimer tenth;
    tenth.start();
    while (tenth.elapsed() < 100) {
      if (!window.isSearching()) {
        if (sinceGo.isValid()) searchingNs += sinceGo.nsecsElapsed();
        if (window.search().state() == CoverSearch::State::Exhausted) {
          steps += window.search().stepsTaken();
          reset->click();
        }
        sinceGo.start();
        go->click();
      }
      QApplication::processEvents();
    }
  }
  if (window.isSearching()) searchingNs += sinceGo.nsecsElapsed();
  steps += window.search().stepsTaken();
  state.counters["steps_while_searching"] = static_cast<double>(steps) / (static_cast<double>(searchingNs) * 1e-9);
  reset->click();
  state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FastPaceDrawn)->Arg(8)->Arg(26)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
