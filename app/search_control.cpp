// GO: runs the search in slices on the window's own thread, letting the window
// handle its input between slices, and reports how it ended.
#include <QCoreApplication>

#include "app/main_window.h"
#include "app/up_down.h"
#include "core/solver.h"
#include "view/board_view.h"

void MainWindow::GoBtnClick() {
  if (busy_) return;  // a second GO, reached from the event processing of a running search
  busy_ = true;
  switch (puzzle_.searchState) {
    case stFresh:
      puzzle_.ClearBoard(static_cast<uint8_t>(UpDown1->position()));
      PaintBox1->PaintBoard();
      RunSearch();
      break;
    case stSolved:
      RunSearch();
      break;
    case stExhausted:
      ShowMsg(11);
      break;
    case stPaused:
      break;
  }
  busy_ = false;
  if (closeRequested_) close();
}

void MainWindow::RunSearch() {
  do {
    ShowMsg(10);
    SearchSlice(puzzle_);
    QCoreApplication::processEvents();
  } while (puzzle_.searchState == stPaused && !interruptRequested_ && !closeRequested_);

  if (closeRequested_) return;
  if (interruptRequested_) {
    ResetPuzzle();
    ShowMsg(13);
  } else if (puzzle_.searchState == stSolved) {
    ShowMsg(9);
  } else if (puzzle_.searchState == stExhausted) {
    ShowMsg(12);
  }
  // Otherwise a hand edit ended the search; the click's own message stays.
}
