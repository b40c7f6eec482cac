// The search as the window runs it: every changed square drawn into the back
// buffer, and the widget repainted between slices.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/solver.h"
#include "view/board_view.h"
#include "view/queen_picture.h"

namespace {

QImage Picture() { return QImage(QStringLiteral(":/pictures/queen.png")); }
QImage LargePicture() { return QImage(QStringLiteral(":/pictures/queen@2x.png")); }

// One slice of the 4-queen search and its drawing; with repaint, also the
// event processing that brings it to the screen.
void SliceBench(benchmark::State& state, bool repaint) {
  Puzzle p;
  BoardView view(p, Picture(), LargePicture());
  p.SetPainter(&view);
  view.show();
  p.ClearBoard(4);
  view.PaintBoard();
  QApplication::processEvents();
  long slices = 0;
  for (auto _ : state) {
    SearchSlice(p);
    if (repaint) QApplication::processEvents();
    ++slices;
    if (p.searchState == stExhausted) {
      state.PauseTiming();
      p.ClearBoard(4);
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(slices);
}
void BM_SliceDrawn(benchmark::State& state) { SliceBench(state, false); }
void BM_SliceDrawnAndRepainted(benchmark::State& state) { SliceBench(state, true); }
BENCHMARK(BM_SliceDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliceDrawnAndRepainted)->Unit(benchmark::kMillisecond);

// The whole visible 4-queen search: 585 slices, each drawn and repainted.
void BM_FourQueenSearchDrawn(benchmark::State& state) {
  Puzzle p;
  BoardView view(p, Picture(), LargePicture());
  p.SetPainter(&view);
  view.show();
  for (auto _ : state) {
    p.ClearBoard(4);
    view.PaintBoard();
    do {
      SearchSlice(p);
      QApplication::processEvents();
    } while (p.searchState == stPaused);
  }
}
BENCHMARK(BM_FourQueenSearchDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
