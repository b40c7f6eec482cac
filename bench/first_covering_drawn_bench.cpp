// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// GO's first covering with the fewest queens in the window at the fast pace:
// the time from GO until the status line says it is solved, drawn frame by
// frame through the event loop, as a player waits for it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "app/main_window.h"
#include "core/fewest_queens.h"

namespace {

void BM_FirstCoveringDrawn(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  MainWindow window;
  window.startWithBoardSide(side);
  window.findChild<QComboBox*>(QStringLiteral("paceBox"))->setCurrentIndex(static_cast<int>(Game::Pace::Fast));
  window.findChild<QSpinBox*>(QStringLiteral("queenCountSpinBox"))->setValue(FewestCoveringQueens(side));
  window.findChild<QToolButton*>(QStringLiteral("solveModeButton"))->click();
  window.show();
  auto* reset = window.findChild<QPushButton*>(QStringLiteral("resetButton"));
  auto* go = window.findChild<QPushButton*>(QStringLiteral("goButton"));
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
  window.findChild<QComboBox*>(QStringLiteral("paceBox"))->setCurrentIndex(static_cast<int>(Game::Pace::Normal));
}
BENCHMARK(BM_FirstCoveringDrawn)->DenseRange(1, 18)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
