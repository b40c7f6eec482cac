// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// frame_bench [SECONDS]: the window at the fast pace, searching on 8 × 8,
// 16 × 16 and 26 × 26 (offscreen unless a platform is named), for SECONDS
// (default 3) each. Prints the time between the window's paints while the
// search runs, all of them and the board's (a frame with nothing new on the
// board paints none of it), how old the board's back buffer, which each
// paint puts on the screen, is at the turns of the event loop at which it
// lags behind the board (since it last showed the board as it stood), how
// long the handling of one event that the event loop delivered took (a
// slice's timer, a frame, a key), how long a timer due every millisecond
// waited (it comes round after the search's timer, at times after two of
// its turns), and how long a key posted to the board every 50 ms, from a
// thread of its own as the window system would, waits until it is handled
// and until the next paint shows it.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/fast_pace_window.h"
#include "view/board_view.h"

namespace {

// Notes the paints of every widget of the window and the keys the board gets.
class Watch : public QObject {
 public:
  explicit Watch(BoardView* board) : board_(board) { clock_.start(); }

  // At each turn of the event loop: how old the board's back buffer, which
  // a paint puts on the screen, is when it does not show the board as it
  // stands (since it last did, at a turn or a paint of the board).
  void checkBoard() {
    if (showsBoard())
      inStepAt_ = now();
    else
      behind.push_back(now() - inStepAt_);
  }

  double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const double at = now();
      // One frame paints several widgets: a paint within a millisecond of
      // the last belongs to the same frame.
      if (paints.empty() || at - paints.back() > 1.0) paints.push_back(at);
      if (object == board_) {
        boardPaints.push_back(at);
        if (showsBoard()) inStepAt_ = at;
      }
      if (keyHandledAt_ >= 0) {
        keyToPaint.push_back(at - keyPostedAt_);
        keyHandledAt_ = -1;
        keyPostedAt_ = -1;
      }
    } else if (event->type() == QEvent::KeyPress && object == board_ && keyPostedAt_ >= 0 && keyHandledAt_ < 0) {
      keyHandledAt_ = now();
      keyToHandled.push_back(keyHandledAt_ - keyPostedAt_);
    }
    return false;
  }

  // From the posting thread.
  void postKey() {
    if (keyPostedAt_ >= 0) return;  // the last one is not painted yet
    keyPostedAt_ = now();
    QCoreApplication::postEvent(board_, new QKeyEvent(QEvent::KeyPress, keyRight_ ? Qt::Key_Right : Qt::Key_Left, {}));
    QCoreApplication::postEvent(board_, new QKeyEvent(QEvent::KeyRelease, keyRight_ ? Qt::Key_Right : Qt::Key_Left, {}));
    keyRight_ = !keyRight_;
  }

  std::vector<double> paints, boardPaints, behind, keyToHandled, keyToPaint;

 private:
  bool showsBoard() const {
    const Board& model = board_->board();
    for (int i = 0; i < model.squareCount(); ++i)
      if (!board_->canvas().shows(model.square(i), model.state(model.square(i)))) return false;
    return true;
  }

  BoardView* board_;
  double inStepAt_ = 0;
  QElapsedTimer clock_;
  std::atomic<double> keyPostedAt_ = -1;
  double keyHandledAt_ = -1;
  bool keyRight_ = true;
};

// Times the handling of each event the event loop delivers (events sent
// while one is handled belong to it): the longest is the longest the loop
// was kept from anything else, a key or a paint.
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_++ == 0) clock_.start();
    const bool handled = QApplication::notify(receiver, event);
    if (--depth_ == 0) handlings.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
    return handled;
  }

  std::vector<double> handlings;

 private:
  int depth_ = 0;
  QElapsedTimer clock_;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void Measure(int side, int queens, double seconds) {
  FastPaceWindow shown(side, queens);
  MainWindow& window = shown.window;
  auto* board = window.findChild<BoardView*>(QStringLiteral("boardView"));
  auto* go = shown.go();
  board->setFocus();
  Watch watch(board);
  qApp->installEventFilter(&watch);
  go->click();
  auto* app = static_cast<TimedApplication*>(qApp);
  app->handlings.clear();
  QEventLoop loop;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(1);
  long long steps = 0, stepsSeen = 0;
  double lastTick = watch.now();
  std::vector<double> turns;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const double at = watch.now();
    turns.push_back(at - lastTick);
    lastTick = at;
    watch.checkBoard();
    // A search that stops on a covering goes on to the next with GO, which
    // may start it again.
    const long long taken = window.search().stepsTaken();
    steps += taken >= stepsSeen ? taken - stepsSeen : taken;
    stepsSeen = taken;
    if (!window.isSearching()) go->click();
  });
  tick.start();
  std::atomic<bool> done = false;
  std::thread keys([&] {
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      watch.postKey();
    }
  });
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
  done = true;
  keys.join();
  qApp->removeEventFilter(&watch);
  const long long taken = window.search().stepsTaken();
  steps += taken >= stepsSeen ? taken - stepsSeen : taken;
  std::vector<double> gaps, boardGaps;
  for (std::size_t i = 1; i < watch.paints.size(); ++i) gaps.push_back(watch.paints[i] - watch.paints[i - 1]);
  for (std::size_t i = 1; i < watch.boardPaints.size(); ++i)
    boardGaps.push_back(watch.boardPaints[i] - watch.boardPaints[i - 1]);
  std::printf(
      "| %d × %d, %d queens | %.0f | %zu | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %zu "
      "| %.1f | %.1f | %.1f |\n",
      side, side, queens, static_cast<double>(steps) / seconds, watch.paints.size(), Percentile(gaps, 0.5),
      Percentile(gaps, 0.99), Percentile(gaps, 1.0), Percentile(boardGaps, 0.99), Percentile(boardGaps, 1.0),
      Percentile(watch.behind, 0.99), Percentile(watch.behind, 1.0), Percentile(app->handlings, 0.99),
      Percentile(app->handlings, 1.0), Percentile(turns, 0.99), Percentile(turns, 1.0),
      watch.keyToHandled.size(),
              Percentile(watch.keyToHandled, 0.5), Percentile(watch.keyToHandled, 1.0),
              Percentile(watch.keyToPaint, 1.0));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);  // the pace chosen here stays out of the user's settings
  TimedApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
  std::printf(
      "| board | steps a second | frames | between frames: median ms | 99 %% | most | between the board's paints: 99 %% ms "
      "| most | back buffer's age, behind the board: 99 %% ms | most | an event's handling: 99 %% ms | most "
      "| a 1 ms timer's wait: 99 %% ms | most | keys | key handled after: median ms | most | key painted after: most ms "
      "|\n|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  // Searches that run long: every covering of 8 × 8 with up to 8 queens,
  // one GO after another; 16 × 16 up to its first with 9; 26 × 26 with 11.
  Measure(8, 8, seconds);
  Measure(16, 9, seconds);
  Measure(26, 11, seconds);
  return 0;
}
