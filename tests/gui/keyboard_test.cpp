// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The whole window from the keyboard: the Tab order, the board's cursor and
// keys, the spinner's keys, the buttons' keys and the shortcuts.
#include <QUrl>
#include <QWheelEvent>

#include "app/help_page.h"
#include "tests/gui/url_catcher.h"
#include "tests/gui/window_fixture.h"

namespace {

class KeyboardTest : public ActiveWindowTest {
 protected:
  // The names of the widgets that Tab (or Shift+Tab) visits from the focus, `count` of them.
  std::vector<std::string> TabWalk(int count, Qt::Key key = Qt::Key_Tab) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      QWidget* focus = QApplication::focusWidget();
      names.push_back(focus ? focus->objectName().toStdString() : "(none)");
    }
    return names;
  }
  BoardView* Board() const { return Control<BoardView>("boardView"); }
  void FocusBoard() {
    Board()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Board()->hasFocus());
  }
};

TEST_F(KeyboardTest, TabVisitsEveryControlInOrderInBothModes) {
  ASSERT_EQ(QApplication::focusWidget(), Control("resetButton")) << "the focus starts on reset";
  using Names = std::vector<std::string>;
  // GO is left out while it is disabled.
  EXPECT_EQ(TabWalk(9), (Names{"solveModeButton", "tryModeButton", "queenCountSpinBox", "boardSideSpinBox",
                               "paceBox", "boardView", "helpLink", "siteLink", "resetButton"}));
  EXPECT_EQ(TabWalk(2, Qt::Key_Backtab), (Names{"siteLink", "helpLink"}));

  Click("solveModeButton");
  Control("resetButton")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(TabWalk(10), (Names{"goButton", "solveModeButton", "tryModeButton", "queenCountSpinBox",
                                "boardSideSpinBox", "paceBox", "boardView", "helpLink", "siteLink", "resetButton"}));
  EXPECT_EQ(TabWalk(3, Qt::Key_Backtab), (Names{"siteLink", "helpLink", "boardView"}));
}

TEST_F(KeyboardTest, AClickOnTheBoardOrAModeButtonLeavesTheFocusWhereItIs) {
  QWidget* spinner = Spinner();
  spinner->setFocus(Qt::TabFocusReason);
  ClickSquare(2, 2);
  Click("solveModeButton");
  EXPECT_EQ(QApplication::focusWidget(), spinner);
  EXPECT_TRUE(HasQueen(2, 2));
}

TEST_F(KeyboardTest, TheBoardsKeysMoveTheCursorAndPlayItsSquare) {
  struct Row {
    const char* what;
    std::vector<Pos> clicksFirst;  // queens put down with the mouse first
    bool solveMode;
    const char* keys;
    std::vector<Pos> queens;  // on the board afterwards
    const char* status;
  } rows[] = {
      {"Space places a queen", {}, false, "Right Right Down Space", {{3, 2}}, ""},
      {"Return takes it up (a click put the cursor there)", {{3, 2}}, false, "Return", {}, ""},
      {"Enter on the keypad", {}, false, "Down Enter", {{1, 2}}, ""},
      {"a covered square is refused", {{1, 1}}, false, "Right Right Space", {{1, 1}}, "field already covered"},
      {"the arrows stop at the edges", {}, false, "Left Up Space", {{1, 1}}, ""},
      {"End and PgDown reach the far edges", {}, false, "End PgDown Space", {{8, 8}}, ""},
      {"Home and PgUp come back", {}, false, "Ctrl+End Home PgUp Right Space", {{2, 1}}, ""},
      {"Ctrl+Home is the top-left", {}, false, "Down Right Ctrl+Home Space", {{1, 1}}, ""},
      {"the last queen covers all", {{1, 1}, {3, 2}, {5, 3}, {2, 4}}, false, "Down Right Right Space",
       {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}}, "all fields covered"},
      {"solve mode ignores Space", {}, true, "Right Space Return", {}, "click GO to solve"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();  // a fresh window
    ClickSquares(row.clicksFirst);
    if (row.solveMode) Click("solveModeButton");
    FocusBoard();
    Keys(QString::fromLatin1(row.keys));
    EXPECT_EQ(ToString(Placed(board())), ToString(row.queens)) << Picture();
    EXPECT_EQ(Status(), row.status);
  }
}

TEST_F(KeyboardTest, AClickMovesTheCursorToItsSquare) {
  FocusBoard();
  ClickSquare(4, 6);
  EXPECT_EQ(Board()->cursorSquare(), At(4, 6));
  Keys("Right Right Down Space");  // a knight's move away: free
  EXPECT_TRUE(HasQueen(6, 7)) << Picture();
  EXPECT_TRUE(Board()->hasFocus()) << "the click kept the focus on the board";
}

TEST_F(KeyboardTest, SpaceDuringASearchIsIgnoredInSolveModeAndEndsItInTryMode) {
  for (bool tryModeFirst : {false, true}) {
    SCOPED_TRACE(tryModeFirst ? "try mode" : "solve mode");
    SetUp();
    SetSpinner(4);
    Click("solveModeButton");
    std::string before, after;
    std::optional<bool> searchingAfter;
    AfterSlice(2, [&] {
      if (tryModeFirst) Click("tryModeButton");
      FocusBoard();
      before = Picture();
      Keys("Space");  // the cursor's square, a8, holds the search's first queen
      after = Picture();
      searchingAfter = window->isSearching();
    });
    Click("goButton");
    if (tryModeFirst) {
      WaitForSearch();
      EXPECT_EQ(searchingAfter, false) << "a hand edit ends the search";
      EXPECT_NE(after, before);
      EXPECT_EQ(SearchState(), CoverSearch::State::Fresh);
    } else {
      AfterSlice(3, [&] { Click("resetButton"); });  // the next slice, long before the end
      WaitForSearch();
      EXPECT_EQ(searchingAfter, true);
      EXPECT_EQ(after, before);
    }
  }
}

TEST_F(KeyboardTest, TheCursorIsDrawnOnlyWhileTheBoardHasFocus) {
  ClickSquares({{1, 1}});
  auto shown = [&] { return Board()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const QImage unfocused = shown();
  EXPECT_EQ(unfocused, Board()->backBuffer().convertToFormat(QImage::Format_RGB32)) << "the buffer alone";
  FocusBoard();
  const QImage focused = shown();
  EXPECT_NE(focused.pixel(3, 3), unfocused.pixel(3, 3)) << "the cursor frames a8";
  EXPECT_EQ(focused.copy(60, 0, 420, 480), unfocused.copy(60, 0, 420, 480)) << "and nothing else";
  Control("resetButton")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(shown(), unfocused);
}

TEST_F(KeyboardTest, TheSpinnerTakesDigitsArrowsPagesAndTheWheel) {
  QueenCountSpinBox* spinner = Spinner();
  Control("resetButton")->setFocus(Qt::TabFocusReason);
  Keys("Tab Tab Tab");
  ASSERT_EQ(QApplication::focusWidget(), spinner) << "GO is disabled, so three Tabs";
  struct Row {
    const char* keys;
    int value;
  } rows[] = {{"5", 5}, {"9", 5}, {"0", 5}, {"8", 8}, {"Up", 8}, {"Down Down", 6}, {"1", 1},
              {"Down", 1}, {"PgUp", 8}, {"PgDown", 1}, {"3 4", 4}};
  for (const Row& row : rows) {
    Keys(QString::fromLatin1(row.keys));
    EXPECT_EQ(spinner->value(), row.value) << row.keys;
    EXPECT_EQ(spinner->text(), QString::number(row.value)) << row.keys;
  }
  auto wheel = [&](int steps) {
    const QPointF at(spinner->width() / 2.0, spinner->height() / 2.0);
    QWheelEvent event(at, spinner->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spinner, &event);
  };
  wheel(-2);
  EXPECT_EQ(spinner->value(), 2);
  Control("resetButton")->setFocus(Qt::TabFocusReason);
  wheel(1);
  EXPECT_EQ(spinner->value(), 3) << "the wheel needs no focus";
  Keys("Return");
  EXPECT_EQ(window->search().maxQueens(), 3) << "Return pressed reset, which reads the spinner";
}

TEST_F(KeyboardTest, ButtonsWorkWithSpaceAndReturn) {
  auto* go = Control<QPushButton>("goButton");
  Control("solveModeButton")->setFocus(Qt::TabFocusReason);
  Keys("Space");
  EXPECT_FALSE(window->isTryMode());
  EXPECT_TRUE(go->isEnabled());
  EXPECT_EQ(Status(), "click GO to solve");
  Keys("Tab Return");
  EXPECT_TRUE(window->isTryMode()) << "Return on try";
  EXPECT_EQ(Status(), "solve puzzle by yourself");
  Keys("Return");  // already down: stays so
  EXPECT_TRUE(window->isTryMode());
  EXPECT_TRUE(Control<QToolButton>("tryModeButton")->isChecked());
  Keys("Shift+Tab Return");
  EXPECT_FALSE(window->isTryMode());
  EXPECT_FALSE(Control<QToolButton>("tryModeButton")->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), Control("solveModeButton"));
  SetSpinner(5);
  go->setFocus(Qt::TabFocusReason);
  Keys("Return");
  WaitForSearch();
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.");
  EXPECT_EQ(board().queenCount(), 5);
  Keys("Shift+Tab Space");
  EXPECT_EQ(board().queenCount(), 0) << "reset";
}

TEST_F(KeyboardTest, F1AndTheHelpPictureOpenTheHelpPage) {
  UrlCatcher catcher;
  Board()->setFocus(Qt::TabFocusReason);
  Keys("F1 Tab Return Tab Space");
  const QString help = HelpPageUrl().toString();
  const std::vector<QString> expected = {help, help, SitePageUrl().toString()};
  EXPECT_EQ(catcher.urls, expected);
}

TEST_F(KeyboardTest, CtrlQClosesTheWindowAndEndsARunningSearch) {
  SetSpinner(4);
  Click("solveModeButton");
  const auto slicesAfterStop = StopAfterSlice(2, [&] { Keys("Ctrl+Q"); });
  Click("goButton");
  WaitForSearch();
  EXPECT_EQ(*slicesAfterStop, 0) << "stopped at once, after a slice";
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(SearchState(), CoverSearch::State::Paused) << "stopped long before the end";
}

}  // namespace

