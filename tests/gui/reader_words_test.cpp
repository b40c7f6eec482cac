// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a screen reader hears where the eye needs no words: the queens that
// cover a square, the squares left, each step where steps are followed, why
// a search will find nothing, the zoom, the pace list's ends.
#include <QAccessible>
#include <QComboBox>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/reader_words.h"
#include "tests/gui/window_fixture.h"
#include "view/board_accessible.h"
#include "view/cover_words.h"

namespace {

TEST(CoverWords, NameTheCoveringQueensOrTheirCountAndLines) {
  // Queens (column, row from the top) on 8 x 8, the square asked, and what
  // its name and where-am-I say after the square's name.
  const struct Row {
    const char* what;
    std::vector<Pos> queens;
    Pos square;
    const char* brief;
    const char* full;
  } rows[] = {
      {"an empty board", {}, {1, 1}, "not covered", ""},
      {"the queen's own square", {{4, 3}}, {4, 3}, "queen", ""},
      {"one queen along the row", {{4, 3}}, {8, 3}, "covered by d6", ""},
      {"two queens, in the order put down", {{4, 3}, {2, 6}}, {2, 1}, "covered by d6 and b3", ""},
      {"three queens: their count and lines",
       {{1, 3}, {3, 8}, {5, 3}},
       {3, 1},
       "covered by 3 queens: column, rising diagonal and falling diagonal",
       "covered by a6 along the rising diagonal, c1 along the column and e6 along the falling diagonal"},
      {"four queens, two on one line",
       {{1, 1}, {8, 1}, {4, 8}, {4, 5}},
       {4, 1},
       "covered by 4 queens: row and column",
       "covered by a8 along the row, h8 along the row, d1 along the column and d4 along the column"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Board board;
    for (Pos queen : row.queens) board.placeQueen(queen.square());
    EXPECT_EQ(CoverWords::brief(board, row.square.square()).toStdString(), row.brief);
    EXPECT_EQ(CoverWords::full(board, row.square.square()).toStdString(), row.full);
  }
  EXPECT_EQ(CoverWords::boardSize(11), "board, 11 by 11");
}

TEST(ReaderWords, TellTheQueensTakenUpAndPutDown) {
  EXPECT_EQ(ReaderWords::queenChanges({}, {At(3, 6)}), "queen on c3");
  EXPECT_EQ(ReaderWords::queenChanges({At(3, 6)}, {}), "c3 taken up");
  EXPECT_EQ(ReaderWords::queenChanges({At(3, 6)}, {At(3, 5)}), "c3 taken up, queen on c4");
  EXPECT_EQ(ReaderWords::queenChanges({}, {}), "");
}

TEST(ReaderWords, JoinSentencesWithOneFullStop) {
  EXPECT_EQ(ReaderWords::sentences({QStringLiteral("solving puzzle"), QString(), QStringLiteral("going on with 5 queens")}),
            "solving puzzle. going on with 5 queens");
  EXPECT_EQ(ReaderWords::sentences({QStringLiteral("how many?"), QStringLiteral("welcome")}), "how many? welcome");
  EXPECT_EQ(ReaderWords::sentences({QStringLiteral("\u305d\u3046\u3002"), QStringLiteral("x")}), "\u305d\u3046\u3002 x");
  EXPECT_EQ(ReaderWords::sentences({QString(), QString()}), "");
}

TEST(ReaderWords, NameAtMostTenSquaresLeft) {
  Board board;
  // Ten named, then the count of the rest; six named all; none.
  EXPECT_EQ(ReaderWords::squaresLeft(board).section(QStringLiteral(". "), 1).toStdString(),
            "a8, b8, c8, d8, e8, f8, g8, h8, a7, b7 and 54 more");
  board.placeQueen(At(1, 1));
  board.placeQueen(At(3, 2));
  board.placeQueen(At(5, 3));
  board.placeQueen(At(2, 4));
  EXPECT_EQ(ReaderWords::squaresLeft(board), "squares not covered: 6. d4, h4, d2, f2, d1 and g1");
  board.placeQueen(At(4, 5));
  EXPECT_EQ(ReaderWords::squaresLeft(board), "squares not covered: 0");
}

class ReaderWordsTest : public ActiveWindowTest {
 protected:
  void SetUp() override {
    ActiveWindowTest::SetUp();
    platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    said.clear();
    QAccessible::installUpdateHandler(&ReaderWordsTest::Record);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);
    WindowTest::TearDown();
  }
  static void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
      said.push_back(iface->text(QAccessible::Name));
  }
  static QString Last() { return said.empty() ? QString() : said.back(); }
  // The announcement a key makes, pressed on the control with the focus.
  QString Key(const char* control, int key, Qt::KeyboardModifiers mods = {}) {
    said.clear();
    QTest::keyClick(Control(control), static_cast<Qt::Key>(key), mods);
    return Last();
  }
  std::vector<Square> Queens() const {
    const auto queens = window->board().placedQueens();
    return {queens.begin(), queens.end()};
  }
  // What a reader should hear of a step from before to after: worked out from the two lists.
  static QString Change(const std::vector<Square>& before, const std::vector<Square>& after) {
    QStringList words;
    for (Square s : before)
      if (std::find(after.begin(), after.end(), s) == after.end()) words << SquareName(s) + QStringLiteral(" taken up");
    for (Square s : after)
      if (std::find(before.begin(), before.end(), s) == before.end()) words << QStringLiteral("queen on ") + SquareName(s);
    return words.join(QStringLiteral(", "));
  }

  QPlatformAccessibility* platform = nullptr;
  static inline std::vector<QString> said;
};

TEST_F(ReaderWordsTest, QNamesTheCoveringAgainAfterP) {
  SetSpinner(5);
  Click("solveModeButton");
  Click("goButton");
  WaitForSearch();
  const QString covering = QStringLiteral("puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions.");
  EXPECT_EQ(Key("goButton", Qt::Key_Q), covering);
  EXPECT_TRUE(Key("goButton", Qt::Key_P).contains(QLatin1String("steps in")));
  EXPECT_EQ(Key("goButton", Qt::Key_Q), covering) << "after P";
  EXPECT_EQ(Key("goButton", Qt::Key_Q), covering) << "and again";
}

// A queen taken up by hand that was not the last one put down: Q and the
// cover words name the queens that stand, not the order of placement,
// which then names the taken square in the last queen's place.
TEST_F(ReaderWordsTest, QNamesTheQueensThatStandAfterOneIsTakenUpByHand) {
  ClickSquares({{1, 1}, {3, 2}, {5, 3}});  // a8, c7, e6
  ClickSquare(1, 1);                        // a8 up again
  const QString heard = Key("resetButton", Qt::Key_Q);
  EXPECT_TRUE(heard.startsWith(QStringLiteral("queens on c7, e6."))) << heard.toStdString();
  const QString c8 = CoverWords::brief(board(), board().squareAt(2, 0));
  EXPECT_FALSE(c8.contains(QLatin1String("a8"))) << c8.toStdString();
  EXPECT_TRUE(c8.contains(QLatin1String("c7"))) << c8.toStdString();
}

TEST_F(ReaderWordsTest, EveryStepKeyTellsItsStepAndTheEndItsCovering) {
  SetSpinner(5);
  Click("solveModeButton");
  std::vector<Square> before = Queens();
  int steps = 0;
  for (; steps < 50 && window->game().message() != Message::Solved; ++steps) {
    SCOPED_TRACE(steps);
    const QString heard = Key("goButton", Qt::Key_Period, Qt::ControlModifier);
    const QString change = Change(before, Queens());
    before = Queens();
    ASSERT_FALSE(change.isEmpty()) << "every step of this search moves a queen";
    if (steps == 0)
      EXPECT_EQ(heard, QStringLiteral("solving puzzle. ") + change) << "the start with the first step";
    else if (window->game().message() == Message::Solved)
      EXPECT_EQ(heard, change + QStringLiteral(". puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions."));
    else
      EXPECT_EQ(heard, change);
  }
  EXPECT_EQ(window->game().message(), Message::Solved);
  EXPECT_GT(steps, 2);
}

TEST_F(ReaderWordsTest, AtTheStepPaceEachStepIsToldBeforeTheNext) {
  SetSpinner(5);
  Click("solveModeButton");
  Control<QComboBox>("paceBox")->setCurrentIndex(0);  // step
  std::vector<Square> before = Queens();
  std::vector<std::pair<QString, QString>> told;  // heard, expected, slice by slice
  QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [&] {
    const QString change = Change(before, Queens());
    before = Queens();
    told.emplace_back(said.empty() ? QString() : said.back(), change);
    said.clear();
  });
  Click("goButton");
  EXPECT_EQ(Last(), "solving puzzle");
  said.clear();
  WaitForSearch();
  ASSERT_GE(told.size(), 3u);
  for (std::size_t i = 0; i + 1 < told.size(); ++i) EXPECT_EQ(told[i].first, told[i].second) << "step " << i;
  EXPECT_TRUE(told.back().first.startsWith(told.back().second + QStringLiteral(". puzzle solved: queens on ")))
      << told.back().first.toStdString();
}

TEST_F(ReaderWordsTest, ANormalPaceSearchTellsItsOutcomeOnly) {
  SetSpinner(5);
  Click("solveModeButton");
  said.clear();
  Click("goButton");
  WaitForSearch();
  EXPECT_EQ(said, (std::vector<QString>{QStringLiteral("solving puzzle"),
                                        QStringLiteral("puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions.")}));
}

TEST_F(ReaderWordsTest, AGoOnWithTheOldNumberOfQueensSaysSo) {
  SetSpinner(5);
  Click("solveModeButton");
  Click("goButton");
  WaitForSearch();
  SetSpinner(6);
  said.clear();
  Click("goButton");
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), "solving puzzle. going on with 5 queens");
  WaitForSearch();
  Click("resetButton");
  said.clear();
  Click("goButton");
  EXPECT_EQ(said.front(), "solving puzzle") << "a fresh search with the number shown";
}

TEST_F(ReaderWordsTest, TheZoomKeysSayTheZoom) {
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    const char* heard;
  } rows[] = {
      {Qt::Key_Plus, Qt::ControlModifier, "110 %"},     {Qt::Key_Equal, Qt::ControlModifier, "125 %"},
      {Qt::Key_0, Qt::ControlModifier, "100 %"},        {Qt::Key_Minus, Qt::ControlModifier, "90 %"},
      {Qt::Key_Minus, Qt::ControlModifier, "80 %"},     {Qt::Key_Minus, Qt::ControlModifier, "75 %, the smallest"},
      {Qt::Key_Minus, Qt::ControlModifier, "75 %, the smallest"},
  };
  for (const auto& row : rows) EXPECT_EQ(Key("resetButton", row.key, row.mods).toStdString(), row.heard) << row.heard;
  for (int i = 0; i < 10; ++i) Key("resetButton", Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(Last(), "200 %, the largest");
}

TEST_F(ReaderWordsTest, ThePaceListSaysItsEndsAndItsHintOnTheFirstVisitOnly) {
  auto* pace = Control<QComboBox>("paceBox");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pace);
  pace->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(iface->text(QAccessible::Description), "normal. Ctrl+. runs one step");
  EXPECT_EQ(Key("paceBox", Qt::Key_Up), "step");
  EXPECT_EQ(Key("paceBox", Qt::Key_Up), "step, top of the list");
  EXPECT_EQ(Key("paceBox", Qt::Key_End), "fast");
  EXPECT_EQ(Key("paceBox", Qt::Key_Down), "fast, bottom of the list");
  Control("resetButton")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(iface->text(QAccessible::Description), "fast") << "after the first visit";
  EXPECT_EQ(pace->toolTip(), "Ctrl+. runs one step") << "the tool tip keeps it";
}

TEST_F(ReaderWordsTest, NMovesTheCursorToTheNextSquareNotCovered) {
  auto* view = Control<BoardView>("boardView");
  ClickSquares({{1, 1}, {3, 2}, {5, 3}, {2, 4}});  // leaves d4, h4, d2, f2, d1, g1
  view->setFocus(Qt::TabFocusReason);
  const char* expected[] = {"d4", "h4", "d2", "f2", "d1", "g1", "d4"};  // and from the top again
  for (const char* square : expected) {
    QTest::keyClick(view, Qt::Key_N);
    EXPECT_EQ(SquareName(view->cursorSquare()).toStdString(), square);
  }
  Control("resetButton")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Control("resetButton"), Qt::Key_N);
  EXPECT_TRUE(view->hasFocus()) << "from another control, onto the board";
  EXPECT_EQ(SquareName(view->cursorSquare()).toStdString(), "h4");
  ClickSquare(4, 5);  // d4: all covered
  EXPECT_EQ(Key("boardView", Qt::Key_N), "every square is covered");
}

TEST_F(ReaderWordsTest, TheWindowOpensWithItsQuestionAndWelcome) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.get());
  EXPECT_EQ(iface->text(QAccessible::Description),
            "how many queens are needed to cover a chessboard? welcome at the queens puzzle");
  Click("solveModeButton");
  EXPECT_EQ(iface->text(QAccessible::Description), "how many queens are needed to cover a chessboard?");
}

}  // namespace
