// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A shown main window and the user's ways of working it.
#pragma once

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/queen_count_spin_box.h"
#include "tests/core/board_picture.h"
#include "view/board_view.h"

// Failing expectations show texts as text, not as lists of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every window starts as a new user's: nothing remembered from the last test.
    QSettings(QStringLiteral("queens"), QStringLiteral("queens")).clear();
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  template <class W = QWidget>
  W* Control(const char* name) const {
    auto* w = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  const Board& board() const { return window->board(); }
  CoverSearch::State SearchState() const { return window->search().state(); }
  QString Status() const { return Control<QLabel>("statusLabel")->text(); }
  std::string Picture() const { return BoardPicture(board()); }
  bool HasQueen(int col, int row) const { return board().state(At(col, row)).hasQueen; }

  void Click(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
  // A press and release on the board at its pixel (x, y). Sent to the
  // window, since QTest takes a point (0,0) on a widget to mean its centre.
  QPoint OnWindow(int x, int y) const { return Control("boardView")->mapTo(window.get(), QPoint(x, y)); }
  void ClickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(window.get(), button, mods, OnWindow(x, y));
  }
  void ClickSquare(int col, int row) { ClickBoard((col - 1) * 60 + 30, (row - 1) * 60 + 30); }
  void ClickSquares(const std::vector<Pos>& squares) {
    for (Pos q : squares) ClickSquare(q.col, q.row);
  }

  QueenCountSpinBox* Spinner() const { return Control<QueenCountSpinBox>("queenCountSpinBox"); }
  // A click on the spinner's up or down arrow, at the right edge of its upper or lower half.
  void ClickSpinnerArrow(Qt::ArrowType arrow) {
    QWidget* spinner = Spinner();
    const int x = spinner->width() - QueenCountSpinBox::ArrowWidth / 2;
    const int y = arrow == Qt::UpArrow ? spinner->height() / 4 : spinner->height() * 3 / 4;
    QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(x, y));
  }
  // Steps the spinner with its arrows to value.
  void SetSpinner(int value) {
    for (int i = 0; i < 8 && Spinner()->value() < value; ++i) ClickSpinnerArrow(Qt::UpArrow);
    for (int i = 0; i < 8 && Spinner()->value() > value; ++i) ClickSpinnerArrow(Qt::DownArrow);
    ASSERT_EQ(Spinner()->value(), value);
  }

  // Runs action once, from the event processing that follows slice number
  // `slice` of the next search.
  void AfterSlice(int slice, std::function<void()> action) {
    auto count = std::make_shared<int>(0);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window.get(), &MainWindow::sliceFinished, window.get(),
        [count, slice, connection, action = std::move(action)] {
          if (++*count != slice) return;
          QObject::disconnect(*connection);
          action();
        },
        Qt::QueuedConnection);
  }
  // Runs stop once a search has run `slice` slices and still runs. Returns
  // the number of slices that finished after the stop: -1 until it ran.
  std::shared_ptr<int> StopAfterSlice(int slice, std::function<void()> stop) {
    auto slicesAfterStop = std::make_shared<int>(-1);
    QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [slicesAfterStop] {
      if (*slicesAfterStop >= 0) ++*slicesAfterStop;
    });
    AfterSlice(slice, [this, slicesAfterStop, stop = std::move(stop)] {
      // Stopped while it runs: a slice has played and the search goes on.
      ASSERT_TRUE(window->isSearching()) << "the search ended before the stop";
      ASSERT_EQ(SearchState(), CoverSearch::State::Paused);
      ASSERT_GT(board().queenCount(), 0);
      *slicesAfterStop = 0;
      stop();
    });
    return slicesAfterStop;
  }
  // Lets the event loop run the search until it stops by itself. Waits by
  // the clock, not by turns of the loop: a screen reader's pause holds the
  // next slice back for a while, and turns without events pass in no time.
  void WaitForSearch() {
    const QDeadlineTimer deadline(std::chrono::seconds(120));
    while (window->isSearching() && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ASSERT_FALSE(window->isSearching()) << "the search did not stop";
    QCoreApplication::processEvents();  // the slice's own queued notices
  }

  std::unique_ptr<MainWindow> window;
};

// The window made the active one, as a user's window is, so that its keys
// and focus behave as on a desktop.
class ActiveWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Presses each key of a space-separated list ("Right Down Space",
  // "Ctrl+End") on the widget that has the focus.
  void Keys(const QString& keys) {
    for (const QString& key : keys.split(u' ', Qt::SkipEmptyParts)) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr) << key.toStdString();
      QTest::keySequence(target, QKeySequence::fromString(key));
    }
  }
};

inline const std::vector<Pos> kFiveQueens = {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}};
