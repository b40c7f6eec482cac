// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The player's keys in the window: undo and redo, the hint and its mark,
// copy and paste, the step back, and the line that tells how a covering did.
#include <QApplication>
#include <QClipboard>

#include "app/status_label.h"
#include "view/board_accessible.h"
#include "tests/gui/window_fixture.h"

namespace {

class PlayerKeysTest : public ActiveWindowTest {
 protected:
  QString Heard() const { return Control<StatusLabel>("statusLabel")->announced(); }
  QString Text() const { return QString::fromStdString(window->game().positionText()); }
  // A click in the middle of the square a chess name names, on any board.
  void ClickNamed(const QString& names) {
    auto* view = Control<BoardView>("boardView");
    for (const QString& name : names.split(u' ')) {
      const int column = name[0].unicode() - 'a', rank = name.mid(1).toInt();
      const Square square = board().squareAt(column, board().side() - rank);
      QTest::mouseClick(window.get(), Qt::LeftButton, {}, view->mapTo(window.get(), view->canvas().squareRect(square).center()));
    }
  }
};

TEST_F(PlayerKeysTest, UndoRedoCopyAndPasteGoThroughTheWindowsKeys) {
  struct Row {
    const char* what;
    std::vector<Pos> clicks;
    const char* clipboard;  // set before the keys; nullptr: left as it is
    const char* keys;
    const char* position;  // the board after the keys
    const char* status;
  } rows[] = {
      {"undo at the start", {}, nullptr, "Ctrl+Z", "8×8:", "nothing to undo"},
      {"redo at the end", {{1, 1}}, nullptr, "Ctrl+Y", "8×8: a8", "nothing to redo"},
      {"undo a queen, twice", {{1, 1}, {3, 2}}, nullptr, "Ctrl+Z Ctrl+Z", "8×8:", ""},
      {"redo with Ctrl+Shift+Z and Ctrl+Y", {{1, 1}, {3, 2}}, nullptr, "Ctrl+Z Ctrl+Z Ctrl+Shift+Z Ctrl+Y", "8×8: a8 c7", ""},
      {"copy, reset, paste", kFiveQueens, nullptr, "Ctrl+C Tab Ctrl+V", "8×8: a8 c7 e6 b5 d4", "all fields covered"},
      {"paste a list line", {}, "(1,1) (3,2)", "Ctrl+V", "8×8: a8 c7", ""},
      {"paste on another board", {}, "5x5: a1 d2 c4", "Ctrl+V", "5×5: a1 d2 c4", "all fields covered"},
      {"paste, then undo it", {{2, 2}}, "5x5: a1 d2 c4", "Ctrl+V Ctrl+Z", "8×8: b7", ""},
      {"a bad square changes nothing", {{2, 2}}, "z9", "Ctrl+V", "8×8: b7", "'z9' is not a square of 8 × 8"},
      {"two queens on a diagonal", {}, "b5 d7", "Ctrl+V", "8×8:", "b5 and d7 are on one diagonal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    ClickSquares(row.clicks);
    if (row.clipboard != nullptr) QGuiApplication::clipboard()->setText(QString::fromUtf8(row.clipboard));
    Control("boardView")->setFocus(Qt::TabFocusReason);
    if (QString::fromLatin1(row.keys).contains(QLatin1String("Tab"))) {
      Keys(QStringLiteral("Ctrl+C"));
      EXPECT_EQ(QGuiApplication::clipboard()->text(), Text());
      Click("resetButton");
      Keys(QStringLiteral("Ctrl+V"));
    } else {
      Keys(QString::fromLatin1(row.keys));
    }
    EXPECT_EQ(Text().toStdString(), row.position);
    EXPECT_EQ(Status().toStdString(), row.status);
    EXPECT_EQ(Control<QSpinBox>("boardSideSpinBox")->value(), board().side()) << "the size box follows the board";
  }
}

TEST_F(PlayerKeysTest, AHintMarksItsSquareAndAReaderHearsItsName) {
  Control("boardView")->setFocus(Qt::TabFocusReason);
  Keys(QStringLiteral("H"));
  const auto hint = window->game().hintSquare();
  ASSERT_TRUE(hint);
  EXPECT_EQ(Status(), QStringLiteral("hint: a queen on %1").arg(SquareName(*hint)));
  EXPECT_TRUE(Heard().contains(SquareName(*hint))) << Heard().toStdString();
  QWidget* mark = Control("hintMark");
  EXPECT_TRUE(mark->isVisible());
  EXPECT_EQ(mark->geometry(), Control<BoardView>("boardView")->canvas().squareRect(*hint));
  // Following the hints covers the board with the fewest; the mark goes with each change.
  for (int i = 0; i < 5 && !board().isCovered(); ++i) {
    Keys(QStringLiteral("H"));
    const auto square = window->game().hintSquare();
    ASSERT_TRUE(square);
    ClickSquare(square->column() + 1, square->row() + 1);
    EXPECT_FALSE(mark->isVisible());
  }
  EXPECT_TRUE(board().isCovered());
  EXPECT_EQ(window->answerLine(), QStringLiteral("with 5 queens: the fewest there is · a new best"));
}

TEST_F(PlayerKeysTest, TheAnswerLineComparesWithTheFewestAndTheBest) {
  window->startWithBoardSide(11);
  // Seven queens that cover 11 × 11 (queens-solve --size 11 --queens 7 --list).
  ClickNamed(QStringLiteral("a1"));
  EXPECT_EQ(window->answerLine(), QStringLiteral("1 queen · 90 squares not covered"));
  ClickNamed(QStringLiteral("c2 e3"));
  EXPECT_TRUE(window->answerLine().startsWith(QStringLiteral("3 queens · "))) << window->answerLine().toStdString();
  EXPECT_TRUE(window->answerLine().endsWith(QStringLiteral(" squares not covered")));
  ClickNamed(QStringLiteral("b4 d5 i6 g11"));
  ASSERT_TRUE(board().isCovered()) << Picture();
  EXPECT_EQ(window->answerLine(), QStringLiteral("with 7 queens; the fewest that cover 11 × 11 is 5 · a new best"));
  EXPECT_TRUE(Heard().contains(QStringLiteral("the fewest that cover 11 × 11 is 5"))) << Heard().toStdString();
  Click("resetButton");
  EXPECT_EQ(window->answerLine(), QString()) << "nothing before a queen is down";
  ClickNamed(QStringLiteral("a1 c2 e3 b4 d5 i6 g11"));
  EXPECT_EQ(window->answerLine(), QStringLiteral("with 7 queens; the fewest that cover 11 × 11 is 5 · your best on 11 × 11: 7 queens"));
  // Five, the fewest: a new best; then the seven again are not.
  Click("resetButton");
  ClickNamed(QStringLiteral("d2 j4 f6 b8 h10"));
  ASSERT_TRUE(board().isCovered()) << Picture();
  EXPECT_EQ(window->answerLine(), QStringLiteral("with 5 queens: the fewest there is · a new best"));
  Click("resetButton");
  ClickNamed(QStringLiteral("a1 c2 e3 b4 d5 i6 g11"));
  EXPECT_EQ(window->answerLine(), QStringLiteral("with 7 queens; the fewest that cover 11 × 11 is 5 · your best on 11 × 11: 5 queens"));
}

TEST_F(PlayerKeysTest, UndoIsRefusedWhileASearchRunsAndSaysSo) {
  ClickSquares({{2, 2}});
  SetSpinner(4);
  Click("solveModeButton");
  std::optional<std::string> position;
  QString heard;
  AfterSlice(2, [&] {
    Control("boardView")->setFocus(Qt::TabFocusReason);
    Keys(QStringLiteral("Ctrl+Z"));
    heard = Heard();
    position = Text().toStdString();
    Click("resetButton");
  });
  Click("goButton");
  WaitForSearch();
  ASSERT_TRUE(position);
  EXPECT_EQ(heard, QStringLiteral("the search is running"));
  // The board the reset cleared (the search's), the one GO cleared, then the player's.
  Keys(QStringLiteral("Ctrl+Z"));
  EXPECT_EQ(Text().toStdString(), *position);
  Keys(QStringLiteral("Ctrl+Z Ctrl+Z"));
  EXPECT_EQ(Text(), QStringLiteral("8×8: b7"));
}

TEST_F(PlayerKeysTest, TheStepBackKeyTakesBackTheStepKeysSteps) {
  Click("solveModeButton");
  SetSpinner(5);
  Control("boardView")->setFocus(Qt::TabFocusReason);
  std::vector<QString> after;
  for (int i = 0; i < 6; ++i) {
    Keys(QStringLiteral("Ctrl+."));
    after.push_back(Text());
  }
  for (int i = 4; i >= 0; --i) {
    Keys(QStringLiteral("Ctrl+,"));
    EXPECT_EQ(window->search().stepsTaken(), i + 1);
    EXPECT_EQ(Text(), after[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(window->progressText().startsWith(QString::number(i + 1))) << window->progressText().toStdString();
    // Step 5 is a covering, said as the search's coverings are.
    EXPECT_TRUE(Heard().startsWith(i + 1 == 5 ? QStringLiteral("puzzle solved") : QStringLiteral("step %1 back").arg(i + 1)))
        << Heard().toStdString();
  }
  Keys(QStringLiteral("Ctrl+. Ctrl+."));
  EXPECT_EQ(Text(), after[2]);
}

}  // namespace
