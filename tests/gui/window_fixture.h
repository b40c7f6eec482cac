// A shown main window and the user's ways of working it.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "app/main_window.h"
#include "app/up_down.h"
#include "tests/core/board_picture.h"
#include "view/board_view.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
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

  const Puzzle& puzzle() const { return window->puzzle(); }
  QString Status() const { return Control<QLabel>("msglabel")->text(); }
  std::string Board() const { return BoardPicture(puzzle()); }

  void Click(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }
  // A press and release on the board at paint-box pixel (x, y). Sent to the
  // window, since QTest takes a point (0,0) on a widget to mean its centre.
  QPoint OnWindow(int x, int y) const { return Control("PaintBox1")->mapTo(window.get(), QPoint(x, y)); }
  void ClickBoard(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseClick(window.get(), button, mods, OnWindow(x, y));
  }
  void ClickSquare(int col, int row) { ClickBoard((col - 1) * 60 + 30, (row - 1) * 60 + 30); }
  void ClickSquares(const std::vector<CellPos>& squares) {
    for (CellPos q : squares) ClickSquare(q.col, q.row);
  }

  QToolButton* SpinnerArrow(Qt::ArrowType arrow) const {
    for (auto* b : Control("UpDown1")->findChildren<QToolButton*>())
      if (b->arrowType() == arrow) return b;
    ADD_FAILURE() << "no arrow";
    return nullptr;
  }
  // Steps the spinner with its arrows to value.
  void SetSpinner(int value) {
    auto* text = Control<QLabel>("StaticText1");
    for (int i = 0; i < 8 && text->text().toInt() < value; ++i) QTest::mouseClick(SpinnerArrow(Qt::UpArrow), Qt::LeftButton);
    for (int i = 0; i < 8 && text->text().toInt() > value; ++i) QTest::mouseClick(SpinnerArrow(Qt::DownArrow), Qt::LeftButton);
    ASSERT_EQ(text->text(), QString::number(value));
  }

  // Runs action from the event processing that follows slice number `slice`
  // of a search started afterwards.
  static void AfterSlice(int slice, std::function<void()> action) {
    if (slice <= 1) {
      QTimer::singleShot(0, std::move(action));
      return;
    }
    QTimer::singleShot(0, [slice, action = std::move(action)]() mutable { AfterSlice(slice - 1, std::move(action)); });
  }

  std::unique_ptr<MainWindow> window;
};

inline const std::vector<CellPos> kFiveQueens = {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}};
