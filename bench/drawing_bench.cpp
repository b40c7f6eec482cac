// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search as the window runs it: every changed square drawn into the back
// buffer, and the widget repainted between slices.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/cover_search.h"
#include "core/game.h"
#include "view/board_view.h"
#include "view/queen_picture.h"

namespace {

QImage Picture() { return QImage(QStringLiteral(":/pictures/queen.png")); }
QImage LargePicture() { return QImage(QStringLiteral(":/pictures/queen@2x.png")); }

// One slice of the 4-queen search on 8 x 8 at a zoom and its drawing; with
// repaint, also the event processing that brings it to the screen.
void SliceBench(benchmark::State& state, bool repaint, qreal zoom) {
  Board board;
  CoverSearch search(board);
  BoardView view(board, Picture(), LargePicture());
  if (zoom != 1) view.setZoom(zoom);
  board.setPainter(&view);
  view.show();
  search.restart(4);
  view.repaintBoard();
  QApplication::processEvents();
  long slices = 0;
  for (auto _ : state) {
    search.runSlice();
    view.drawChangedSquares();
    if (repaint) QApplication::processEvents();
    ++slices;
    if (search.state() == CoverSearch::State::Exhausted) {
      state.PauseTiming();
      search.restart(4);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(slices);
}
void BM_SliceDrawn(benchmark::State& state) { SliceBench(state, false, 1); }
void BM_SliceDrawnAndRepainted(benchmark::State& state) { SliceBench(state, true, 1); }
BENCHMARK(BM_SliceDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliceDrawnAndRepainted)->Unit(benchmark::kMillisecond);

// One slice as the window runs it: through the game, which says how it ended.
void BM_GameSliceDrawn(benchmark::State& state) {
  Game game;
  BoardView view(game.board(), Picture(), LargePicture());
  game.setPainter(&view);
  view.show();
  game.setQueenCount(4);
  game.go();
  view.repaintBoard();
  QApplication::processEvents();
  long slices = 0;
  for (auto _ : state) {
    game.runSteps(CoverSearch::StepsPerSlice);
    view.drawChangedSquares();
    ++slices;
    if (!game.isSearching()) {
      state.PauseTiming();
      game.reset();
      game.go();
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(slices);
}
BENCHMARK(BM_GameSliceDrawn)->Unit(benchmark::kMillisecond);

// The whole visible 4-queen search: 585 slices, each drawn and repainted.
void BM_FourQueenSearchDrawn(benchmark::State& state) {
  Board board;
  CoverSearch search(board);
  BoardView view(board, Picture(), LargePicture());
  board.setPainter(&view);
  view.show();
  for (auto _ : state) {
    search.restart(4);
    view.repaintBoard();
    do {
      search.runSlice();
      view.drawChangedSquares();
      QApplication::processEvents();
    } while (search.state() == CoverSearch::State::Paused);
  }
}
BENCHMARK(BM_FourQueenSearchDrawn)->Unit(benchmark::kMillisecond);

// One slice drawn on a side × side board (argument), searching with side / 2
// queens, so that most steps put a queen down or take one up; with the event
// processing that brings it to the screen.
void BM_SliceDrawnAndRepaintedAtSide(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  Board board(side);
  CoverSearch search(board);
  BoardView view(board, Picture(), LargePicture());
  board.setPainter(&view);
  view.followBoardSide();
  view.show();
  search.restart(side / 2);
  view.repaintBoard();
  QApplication::processEvents();
  long slices = 0;
  for (auto _ : state) {
    search.runSlice();
    view.drawChangedSquares();
    QApplication::processEvents();
    ++slices;
    if (search.state() != CoverSearch::State::Paused) {
      state.PauseTiming();
      search.restart(side / 2);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(slices);
}
BENCHMARK(BM_SliceDrawnAndRepaintedAtSide)->Arg(8)->Arg(11)->Arg(16)->Arg(26)->Unit(benchmark::kMillisecond);

// The zoom in hundredths (75, 100, 150, 200), from a benchmark's argument.
qreal ZoomOf(const benchmark::State& state, int index) { return static_cast<qreal>(state.range(index)) / 100; }

// What a running search costs at each zoom.
void BM_SliceDrawnAtZoom(benchmark::State& state) { SliceBench(state, false, ZoomOf(state, 0)); }
void BM_SliceDrawnAndRepaintedAtZoom(benchmark::State& state) { SliceBench(state, true, ZoomOf(state, 0)); }
BENCHMARK(BM_SliceDrawnAtZoom)->Arg(75)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliceDrawnAndRepaintedAtZoom)->Arg(75)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

// The whole board drawn afresh at a zoom (as after a reset) and brought to
// the screen, on side x side (the first argument) with a queen on every
// other square of the first row.
void BM_WholeBoardDrawnAtZoom(benchmark::State& state) {
  const int side = static_cast<int>(state.range(1));
  Board board(side);
  for (int column = 0; column < side; column += 2)
    if (board.state(board.squareAt(column, 0)).lines == 0) board.placeQueen(board.squareAt(column, 0));
  BoardView view(board, Picture(), LargePicture());
  view.followBoardSide();
  view.setZoom(ZoomOf(state, 0));
  view.show();
  QApplication::processEvents();
  for (auto _ : state) {
    view.repaintBoard();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_WholeBoardDrawnAtZoom)
    ->ArgsProduct({{75, 100, 150, 200}, {8, 26}})
    ->Unit(benchmark::kMicrosecond);

// The window's first frame: built, shown and drawn once.
void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Game game;
    BoardView view(game.board(), Picture(), LargePicture());
    game.setPainter(&view);
    view.show();
    view.repaintBoard();
    QApplication::processEvents();
    benchmark::DoNotOptimize(view.backBuffer().constBits());
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
