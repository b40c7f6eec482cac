// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window on boards other than 8 × 8: the size control, the drawing, the
// keyboard and the screen reader's table.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QSpinBox>

#include "app/player_settings.h"
#include "tests/gui/window_fixture.h"
#include "view/board_colors.h"

namespace {

class BoardSizesTest : public WindowTest {
 protected:
  QSpinBox* SideBox() const { return Control<QSpinBox>("boardSideSpinBox"); }
  BoardView* View() const { return Control<BoardView>("boardView"); }
  // The window as drawn on screen, one logical pixel a pixel.
  QImage Shot() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(BoardSizesTest, TheSizeControlActsAsResetOnTheNewBoardAndIsRemembered) {
  SetSpinner(7);
  ClickSquare(1, 1);
  ASSERT_EQ(board().queenCount(), 1);
  const struct Row {
    int side;
    int queens;  // the number of queens after the change
  } rows[] = {{11, 7}, {5, 5}, {26, 5}, {1, 1}, {8, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side);
    SideBox()->setValue(row.side);
    EXPECT_EQ(board().side(), row.side);
    EXPECT_EQ(board().queenCount(), 0);
    EXPECT_EQ(Spinner()->maximum(), row.side);
    EXPECT_EQ(Spinner()->value(), row.queens);
    EXPECT_EQ(window->game().queenCount(), row.queens);
    EXPECT_EQ(SideBox()->text(), QStringLiteral("%1 × %1").arg(row.side));
    EXPECT_EQ(PlayerSettings::boardSide(), row.side) << "a size chosen in the window is remembered";
    const int square = 480 / row.side;
    const int inset = (480 - row.side * square) / 2;  // the leftover split both sides
    EXPECT_EQ(View()->geometry(), QRect(24 + inset, 128 + inset, row.side * square, row.side * square));
  }
  // The command line's size is for the run: shown, not remembered.
  window->startWithBoardSide(13);
  EXPECT_EQ(board().side(), 13);
  EXPECT_EQ(SideBox()->value(), 13);
  EXPECT_EQ(PlayerSettings::boardSide(), 8);
}

TEST_F(BoardSizesTest, ChangingTheSizeStopsASearch) {
  Click("solveModeButton");
  SetSpinner(4);
  Click("goButton");
  ASSERT_TRUE(window->isSearching());
  SideBox()->setValue(9);
  EXPECT_FALSE(window->isSearching());
  EXPECT_EQ(Status(), MainWindow::text(Message::Interrupted));
  EXPECT_EQ(board().queenCount(), 0);
}

TEST_F(BoardSizesTest, EverySquareIsFilledAndFramedAtEverySize) {
  for (int side : {1, 5, 8, 11, 16, 26}) {
    SCOPED_TRACE(side);
    window->startWithBoardSide(side);
    // A queen in the top-left corner covers its row, column and diagonal.
    if (side > 1) ClickBoard(1, 1);
    const QImage shot = Shot();
    const int size = 480 / side, edge = side * size, left = 24 + (480 - edge) / 2, top = 128 + (480 - edge) / 2;
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; ++column) {
        // A pixel that no line and no queen crosses: near the top-right corner.
        const QRgb fill = BoardColors::squareColors[(column ^ row) & 1];
        const int x = left + column * size + size - 2, y = top + row * size + 1;
        if (row == 0 && column == 0) continue;
        ASSERT_EQ(shot.pixel(x, y), fill) << "square " << column << "," << row;
      }
    }
    // The double frame hugs the board, with no blank strip inside it.
    for (int i = 0; i < edge; i += std::max(1, edge / 50)) {
      for (int d : {1, 2}) {
        ASSERT_EQ(shot.pixel(left - d, top + i), BoardColors::frame) << "left edge " << i;
        ASSERT_EQ(shot.pixel(left + edge - 1 + d, top + i), BoardColors::frame) << "right edge " << i;
        ASSERT_EQ(shot.pixel(left + i, top - d), BoardColors::frame) << "top edge " << i;
        ASSERT_EQ(shot.pixel(left + i, top + edge - 1 + d), BoardColors::frame) << "bottom edge " << i;
      }
      ASSERT_NE(shot.pixel(left + edge - 1, top + i), BoardColors::frame) << "inside the right edge " << i;
      ASSERT_NE(shot.pixel(left + i, top + edge - 1), BoardColors::frame) << "inside the bottom edge " << i;
    }
    if (side > 1) {
      // The row's line through the middle of the next square, the column's through the square below.
      ASSERT_EQ(shot.pixel(left + size + 1, top + size / 2), BoardColors::coverLine);
      ASSERT_EQ(shot.pixel(left + size / 2, top + size + 1), BoardColors::coverLine);
      // The falling diagonal from corner to corner of square (1,1).
      ASSERT_EQ(shot.pixel(left + size + 1, top + size + 1), BoardColors::coverLine);
      // The queen stands in its square, within the margin.
      const int margin = size / 12, queen = size * 5 / 6;
      int queenPixels = 0, outside = 0;
      for (int y = top; y < top + size; ++y)
        for (int x = left; x < left + size; ++x) {
          const bool drawn = shot.pixel(x, y) != BoardColors::squareColors[0];
          const bool inside = x >= left + margin && x < left + margin + queen && y >= top + margin && y < top + margin + queen;
          (inside ? queenPixels : outside) += drawn ? 1 : 0;
        }
      EXPECT_GT(queenPixels, queen * queen / 8) << "the queen fills her place";
      EXPECT_EQ(outside, 0) << "the queen keeps her margin";
    }
  }
}

TEST_F(BoardSizesTest, FiveQueensPlacedByMouseCover11By11) {
  window->startWithBoardSide(11);
  const int size = 480 / 11;
  // d2 j4 f6 b8 h10: (column, row from the top), from 0.
  const std::pair<int, int> queens[] = {{3, 9}, {9, 7}, {5, 5}, {1, 3}, {7, 1}};
  for (auto [column, row] : queens) {
    EXPECT_NE(Status(), MainWindow::text(Message::AllCovered));
    ClickBoard(column * size + size / 2, row * size + size / 2);
  }
  EXPECT_EQ(board().queenCount(), 5);
  EXPECT_TRUE(board().isCovered()) << Picture();
  EXPECT_EQ(Status(), MainWindow::text(Message::AllCovered));
}

TEST_F(BoardSizesTest, GoOnFiveByFiveWithThreeQueens) {
  window->startWithBoardSide(5);
  Click("solveModeButton");
  SetSpinner(3);
  Click("goButton");
  for (int i = 0; i < 500 && window->isSearching(); ++i) QTest::qWait(5);
  ASSERT_FALSE(window->isSearching());
  EXPECT_EQ(Status(), MainWindow::text(Message::Solved));
  EXPECT_EQ(board().queenCount(), 3);
  EXPECT_TRUE(board().isCovered()) << Picture();
}

TEST_F(BoardSizesTest, TheKeyboardReachesEveryEdgeOf11By11) {
  window->startWithBoardSide(11);
  View()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(View()->hasFocus());
  const struct Row {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int column, row;
  } rows[] = {
      {Qt::Key_End, {}, 10, 0},           {Qt::Key_PageDown, {}, 10, 10}, {Qt::Key_Left, {}, 9, 10},
      {Qt::Key_Home, {}, 0, 10},          {Qt::Key_Up, {}, 0, 9},         {Qt::Key_PageUp, {}, 0, 0},
      {Qt::Key_End, Qt::ControlModifier, 10, 10}, {Qt::Key_Right, {}, 10, 10}, {Qt::Key_Down, {}, 10, 10},
      {Qt::Key_Home, Qt::ControlModifier, 0, 0},
  };
  for (const Row& row : rows) {
    QTest::keyClick(View(), row.key, row.mods);
    EXPECT_EQ(View()->cursorSquare(), board().squareAt(row.column, row.row)) << "key " << row.key;
  }
  QTest::keyClick(View(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClick(View(), Qt::Key_Space);
  EXPECT_TRUE(board().state(board().squareAt(10, 10)).hasQueen);
  // Back to 8 × 8: the cursor stays on the board.
  window->startWithBoardSide(8);
  EXPECT_EQ(View()->cursorSquare(), board().squareAt(7, 7));
}

TEST_F(BoardSizesTest, TheReadersTableIs11By11WithChessNames) {
  window->startWithBoardSide(11);
  ClickBoard(1, 1);  // a queen on a11
  QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(View());
  ASSERT_NE(boardInterface, nullptr);
  QAccessibleTableInterface* table = boardInterface->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 11);
  EXPECT_EQ(table->columnCount(), 11);
  EXPECT_EQ(boardInterface->childCount(), 121);
  const struct Row {
    int row, column;
    const char* name;
  } rows[] = {{0, 0, "a11 queen"}, {0, 1, "b11 covered by a11"}, {10, 10, "k1 covered by a11"}, {10, 1, "b1 not covered"},
              {1, 2, "c10 not covered"}, {5, 10, "k6 not covered"}};
  for (const Row& row : rows) {
    QAccessibleInterface* cell = table->cellAt(row.row, row.column);
    ASSERT_NE(cell, nullptr) << row.name;
    EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(row.name));
  }
  EXPECT_EQ(table->rowDescription(0), QStringLiteral("11"));
  EXPECT_EQ(table->columnDescription(10), QStringLiteral("k"));
  EXPECT_EQ(table->cellAt(11, 0), nullptr);
}

}  // namespace
