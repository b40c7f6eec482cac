// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What a screen reader finds in the window: every control named, the board
// as a table of named squares, and news of every change.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QComboBox>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "app/help_page.h"
#include "app/status_label.h"
#include "tests/gui/url_catcher.h"
#include "tests/gui/window_fixture.h"
#include "view/board_accessible.h"

namespace {

struct Seen {
  QAccessible::Event type;
  QString name, description;
};
std::vector<Seen> g_seen;

void RecordUpdate(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (iface) g_seen.push_back({event->type(), iface->text(QAccessible::Name), iface->text(QAccessible::Description)});
}

void CollectNames(QAccessibleInterface* iface, QStringList& names, int depth = 0) {
  if (!iface || depth > 4) return;
  names << iface->text(QAccessible::Name);
  if (iface->tableInterface() != nullptr) return;  // the board's 64 cells are checked on their own
  for (int i = 0; i < iface->childCount(); ++i) CollectNames(iface->child(i), names, depth + 1);
}

TEST(SquareNames, FollowChessNotationFromTheTopLeft) {
  EXPECT_EQ(SquareName(At(1, 1)), "a8");
  EXPECT_EQ(SquareName(At(8, 8)), "h1");
  EXPECT_EQ(SquareName(At(3, 4)), "c5");
  EXPECT_EQ(SquareDescription(SquareState{true, 0}), "queen");
  EXPECT_EQ(SquareDescription(SquareState{false, LineBits(Line::Rising)}), "covered");
  EXPECT_EQ(SquareDescription(SquareState{}), "not covered");
}

// Three dots, or the ellipsis a translation has, reach a speech synthesizer
// as three dots (speech-dispatcher normalizes the ellipsis to them); the
// progress line's middle dot is read out by name.
TEST(StatusForReaders, DropsTheDotsAndTheEllipsis) {
  const struct {
    QString shown, spoken;
  } rows[] = {
      {QStringLiteral("solving puzzle..."), QStringLiteral("solving puzzle")},
      {QStringLiteral("Suche eine L\u00f6sung\u2026"), QStringLiteral("Suche eine L\u00f6sung")},
      {QStringLiteral("\u89e3\u3092\u63a2\u3057\u3066\u3044\u307e\u3059\u2026"),
       QStringLiteral("\u89e3\u3092\u63a2\u3057\u3066\u3044\u307e\u3059")},
      {QStringLiteral("no solution"), QStringLiteral("no solution")},
      {QStringLiteral("1,024 steps in 0:02 \u00b7 about 3 % done \u00b7 about 1:05 left"),
       QStringLiteral("1,024 steps in 0:02, about 3 % done, about 1:05 left")},
      {QStringLiteral("cannot open https://example.org/a.b"), QStringLiteral("cannot open https://example.org/a.b")},
      {QString(), QString()},
  };
  for (const auto& row : rows) EXPECT_EQ(StatusLabel::forReaders(row.shown), row.spoken) << row.shown.toStdString();
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName) {
  struct Row {
    const char* control;
    QString name;
  } rows[] = {
      {"goButton", "GO"},          {"resetButton", "reset"},          {"tryModeButton", "try"},
      {"solveModeButton", "solve"},    {"helpLink", "on line help"},  {"siteLink", "visit wbsite"},
      {"queenCountSpinBox", "Queens"},  {"boardView", "board"}, {"boardSideSpinBox", "Board"},
      {"titleLabel", "Queens"},     {"statusLabel", "welcome at the queens puzzle"},
      {"questionLabel", "how many queens are needed to cover a chessboard?"},
  };
  QStringList names;
  QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(window.get());
  EXPECT_EQ(windowInterface->role(), QAccessible::Window);
  EXPECT_EQ(windowInterface->text(QAccessible::Name), "queens puzzle");
  CollectNames(windowInterface, names);
  for (const Row& row : rows) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Control(row.control));
    ASSERT_NE(iface, nullptr) << row.control;
    EXPECT_EQ(iface->text(QAccessible::Name), row.name) << row.control;
    EXPECT_TRUE(names.contains(row.name)) << row.control << " is not reachable from the window";
  }
}

// A reader names the closed pace list by its label; the pace shown is in its
// description, whichever way it changes.
TEST_F(WindowTest, ThePaceListsDescriptionSaysThePaceShown) {
  auto* pace = Control<QComboBox>("paceBox");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pace);
  ASSERT_NE(iface, nullptr);
  const struct {
    const char* how;
    std::function<void()> act;
    const char* pace;
  } rows[] = {
      {"at the start", [] {}, "normal"},
      {"Down", [&] { QTest::keyClick(pace, Qt::Key_Down); }, "fast"},
      {"chosen by the program", [&] { pace->setCurrentIndex(0); }, "step"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    row.act();
    const QString description = iface->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QLatin1String(row.pace) + QLatin1String(". "))) << description.toStdString();
    EXPECT_TRUE(description.contains(QLatin1String("runs one step"))) << description.toStdString();
  }
}

TEST_F(WindowTest, TheBoardIsATableOfSquaresThatSayWhatIsOnThem) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Control("boardView"));
  ASSERT_NE(board, nullptr);
  // A pane with the table's rows and columns: readers read whole rows of a
  // table as the cursor goes up or down, and a square at a time here.
  EXPECT_EQ(board->role(), QAccessible::Canvas);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 8);
  EXPECT_EQ(table->columnCount(), 8);
  EXPECT_EQ(board->childCount(), 64);
  QAccessibleInterface* a8 = table->cellAt(0, 0);
  QAccessibleInterface* c6 = table->cellAt(2, 2);
  ASSERT_TRUE(a8 && c6);
  // The name says the state too: it is what a reader speaks of a cell.
  EXPECT_EQ(a8->text(QAccessible::Name), "a8 not covered");
  // The description names the board and its size, not the state again:
  // where-am-I on a cell speaks it and would not name the board otherwise.
  EXPECT_EQ(a8->text(QAccessible::Description), "board, 8 by 8");
  EXPECT_FALSE(a8->text(QAccessible::Description).contains(SquareDescription(SquareState{})));
  EXPECT_EQ(c6->text(QAccessible::Name), "c6 not covered");
  EXPECT_EQ(board->indexOfChild(c6), 2 * 8 + 2);
  EXPECT_EQ(c6->tableCellInterface()->rowIndex(), 2);

  // As when a screen reader is running: the platform's accessibility is on,
  // and every event reaches the handler.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(platform, nullptr);
  platform->setActive(true);
  g_seen.clear();
  QAccessible::installUpdateHandler(RecordUpdate);
  ClickSquare(1, 1);
  QAccessible::installUpdateHandler(nullptr);
  platform->setActive(false);
  EXPECT_EQ(a8->text(QAccessible::Name), "a8 queen");
  EXPECT_EQ(c6->text(QAccessible::Name), "c6 covered by a8") << "on the queen's diagonal";
  EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), "c7 not covered");
  // The screen reader hears of the queen's square, each covered square, and the status line.
  auto heard = [](QAccessible::Event type, const QString& name, const QString& description) {
    return std::any_of(g_seen.begin(), g_seen.end(), [&](const Seen& s) {
      return s.type == type && s.name == name && (description.isNull() || s.description == description);
    });
  };
  EXPECT_TRUE(heard(QAccessible::NameChanged, "a8 queen", QString()));
  EXPECT_TRUE(heard(QAccessible::NameChanged, "c6 covered by a8", QString()));
  EXPECT_FALSE(heard(QAccessible::NameChanged, "b6 not covered", QString())) << "a square that did not change";
  EXPECT_TRUE(heard(QAccessible::NameChanged, "", QString())) << "the status line was blanked";
  EXPECT_EQ(board->childAt(board->rect().x() + 5, board->rect().y() + 5), a8);
}

// A screen reader listening: the platform's accessibility on, and every
// event that reaches it recorded.
struct Heard {
  QAccessible::Event type;
  QAccessibleInterface* source;
  QAccessible::Role role;
  QString name;
};
std::vector<Heard> g_heard;

void RecordHeard(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (iface) g_heard.push_back({event->type(), iface, iface->role(), iface->text(QAccessible::Name)});
}

class ScreenReaderTest : public ActiveWindowTest {
 protected:
  void SetUp() override {
    ActiveWindowTest::SetUp();
    platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    g_heard.clear();
    QAccessible::installUpdateHandler(RecordHeard);
  }
  void TearDown() override {
    QAccessible::installUpdateHandler(nullptr);
    if (platform) platform->setActive(false);
  }
  QAccessibleInterface* Interface(const char* name) const { return QAccessible::queryAccessibleInterface(Control(name)); }
  QAccessibleInterface* Cell(int col, int row) const {
    return Interface("boardView")->tableInterface()->cellAt(row - 1, col - 1);
  }
  int CountHeard(QAccessible::Event type, const QString& name) const {
    return static_cast<int>(
        std::count_if(g_heard.begin(), g_heard.end(), [&](const Heard& h) { return h.type == type && h.name == name; }));
  }

  QPlatformAccessibility* platform = nullptr;
};

TEST_F(ScreenReaderTest, EachSquaresActionPlaysItAsAClickDoes) {
  struct Row {
    const char* what;
    std::vector<Pos> clicksFirst;
    bool solveMode;
    Pos square;
    std::vector<Pos> queens;
    const char* status;
  } rows[] = {
      {"a free square takes a queen", {}, false, {3, 2}, {{3, 2}}, ""},
      {"a queen is taken up", {{3, 2}}, false, {3, 2}, {}, ""},
      {"a covered square is refused", {{1, 1}}, false, {4, 4}, {{1, 1}}, "field already covered"},
      {"the fifth queen covers all", {{1, 1}, {3, 2}, {5, 3}, {2, 4}}, false, {4, 5}, kFiveQueens, "all fields covered"},
      {"nothing in solve mode", {}, true, {3, 2}, {}, "click GO to solve"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    ClickSquares(row.clicksFirst);
    if (row.solveMode) Click("solveModeButton");
    QAccessibleActionInterface* action = Cell(row.square.col, row.square.row)->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ToString(Placed(board())), ToString(row.queens)) << Picture();
    EXPECT_EQ(Status(), row.status);
    EXPECT_EQ(Control<BoardView>("boardView")->cursorSquare(), row.square.square()) << "the cursor follows";
    TearDown();
  }
}

TEST_F(ScreenReaderTest, TheKeyboardsSquareIsTheAccessibleFocus) {
  QAccessibleInterface* board = Interface("boardView");
  EXPECT_EQ(board->focusChild(), nullptr);
  EXPECT_FALSE(Cell(1, 1)->state().focused);
  EXPECT_TRUE(Cell(1, 1)->state().focusable);

  Control("boardView")->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  EXPECT_EQ(board->focusChild(), Cell(1, 1));
  EXPECT_TRUE(Cell(1, 1)->state().focused);
  ASSERT_FALSE(g_heard.empty());
  EXPECT_EQ(g_heard.back().type, QAccessible::Focus) << "the square after the board";
  EXPECT_EQ(g_heard.back().name, "a8 not covered");

  QTest::keyClick(Control("boardView"), Qt::Key_Right);
  EXPECT_EQ(g_heard.back().type, QAccessible::Focus);
  EXPECT_EQ(g_heard.back().name, "b8 not covered");
  EXPECT_TRUE(Cell(2, 1)->state().focused);
  EXPECT_FALSE(Cell(1, 1)->state().focused);

  // Space on it: the reader is told the square's new name, and hears what
  // the move did through the status bar.
  g_heard.clear();
  QTest::keyClick(Control("boardView"), Qt::Key_Space);
  EXPECT_EQ(std::count_if(g_heard.begin(), g_heard.end(), [](const Heard& h) {
              return h.type == QAccessible::NameChanged && h.role == QAccessible::Cell && h.name == "b8 queen";
            }), 1);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, "b8 queen"), 1);
  QTest::keyClick(Control("boardView"), Qt::Key_Right);
  QTest::keyClick(Control("boardView"), Qt::Key_Space);
  EXPECT_EQ(CountHeard(QAccessible::Focus, "c8 covered by b8"), 1);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, "field already covered"), 1);

  Control("resetButton")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(board->focusChild(), nullptr);
  EXPECT_FALSE(Cell(3, 1)->state().focused);
  g_heard.clear();
  ClickSquare(5, 5);
  EXPECT_EQ(CountHeard(QAccessible::Focus, "e4 queen"), 0) << "a click without focus moves no reader";
}

TEST_F(ScreenReaderTest, TheStatusLineIsAStatusBarThatAnnouncesEveryMessage) {
  QAccessibleInterface* status = Interface("statusLabel");
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  ASSERT_EQ(status->childCount(), 1);
  QAccessibleInterface* message = status->child(0);
  EXPECT_EQ(message->role(), QAccessible::Notification);
  EXPECT_EQ(message->text(QAccessible::Name), "welcome at the queens puzzle");
  EXPECT_EQ(status->indexOfChild(message), 0);

  ClickSquare(1, 1);  // blanks the line; what the move did is said instead
  ClickSquare(2, 2);
  ClickSquare(3, 3);  // the same refusal twice is news twice
  Click("solveModeButton");
  Click("solveModeButton");  // already down: its message said again, as to the eye
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, "field already covered"), 2);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, "click GO to solve"), 2);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, "a8 queen"), 1);
  EXPECT_EQ(status->text(QAccessible::Name), "click GO to solve");
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, ""), 0);
  EXPECT_EQ(message->text(QAccessible::Name), "click GO to solve");
  EXPECT_TRUE(std::all_of(g_heard.begin(), g_heard.end(), [&](const Heard& h) {
    return h.type != QAccessible::ObjectShow || h.source == message;
  })) << "only the message is shown";
}

TEST_F(ScreenReaderTest, AModeButtonsToggleActionSwitchesTheModeAsAClickDoes) {
  auto* tryButton = Control<QToolButton>("tryModeButton");
  auto* solveButton = Control<QToolButton>("solveModeButton");
  auto toggle = [&](const char* name) {
    QAccessibleActionInterface* action = Interface(name)->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    action->doAction(QAccessibleActionInterface::toggleAction());
  };
  toggle("solveModeButton");
  EXPECT_TRUE(solveButton->isChecked());
  EXPECT_FALSE(tryButton->isChecked());
  EXPECT_FALSE(window->isTryMode()) << "shown down, and so it is";
  EXPECT_TRUE(Control("goButton")->isEnabled());
  EXPECT_EQ(Status(), "click GO to solve");
  EXPECT_EQ(solveButton->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
  EXPECT_EQ(tryButton->palette().color(QPalette::Active, QPalette::ButtonText), QColor(192, 192, 192));
  ClickSquare(2, 2);
  EXPECT_EQ(board().queenCount(), 0) << "clicks no longer play";

  toggle("solveModeButton");  // already down: stays down
  EXPECT_TRUE(solveButton->isChecked());
  EXPECT_FALSE(window->isTryMode());

  toggle("tryModeButton");
  EXPECT_TRUE(window->isTryMode());
  EXPECT_FALSE(Control("goButton")->isEnabled());
  EXPECT_EQ(Status(), "solve puzzle by yourself");
  ClickSquare(2, 2);
  EXPECT_EQ(board().queenCount(), 1);
}

TEST_F(ScreenReaderTest, TheSpinnerIsASpinButtonWhoseValueCanBeReadAndSet) {
  QAccessibleInterface* spinner = Interface("queenCountSpinBox");
  EXPECT_EQ(spinner->role(), QAccessible::SpinBox);
  QAccessibleValueInterface* value = spinner->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 1);
  EXPECT_EQ(value->minimumValue().toInt(), 1);
  EXPECT_EQ(value->maximumValue().toInt(), 8);
  value->setCurrentValue(6);
  EXPECT_EQ(Spinner()->value(), 6);
  EXPECT_EQ(value->currentValue().toInt(), 6);
  Click("resetButton");
  EXPECT_EQ(window->search().maxQueens(), 6);
}

TEST_F(ScreenReaderTest, ASearchIsHeardByItsStatusAndTellsOfTheBoardOnceItStops) {
  SetSpinner(4);
  Click("resetButton");
  ClickSquares({{1, 1}, {3, 2}});  // queens by hand, which GO takes off
  Click("solveModeButton");
  QAccessibleInterface* board = Interface("boardView");
  int slices = 0;
  std::size_t lastSliceStart = 0, sliceStart = 0;
  QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [&] {
    ++slices;
    lastSliceStart = sliceStart;
    sliceStart = g_heard.size();
  });
  int changedByHand = 0;
  for (int i = 0; i < ClassicSquareCount; ++i) {
    const SquareState state = window->board().state(Square::fromIndex(i));
    changedByHand += state.hasQueen || state.lines != 0;
  }
  g_heard.clear();
  Click("goButton");
  const std::size_t solvingShown = g_heard.size();
  WaitForSearch();
  ASSERT_EQ(Status(), "no solution");
  EXPECT_EQ(slices, 585);
  // The dots on the screen are not read out to a reader; the reason the
  // search will find nothing, which the progress line shows, is.
  const QString tooFew = QStringLiteral("no covering of 8 by 8 uses fewer than 5 queens");
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, QStringLiteral("solving puzzle. ") + tooFew), 1);
  ASSERT_GE(solvingShown, 1u);
  EXPECT_EQ(g_heard[solvingShown - 1].type, QAccessible::ObjectShow) << "said at once, before any square";
  EXPECT_EQ(g_heard[solvingShown - 1].name, QStringLiteral("solving puzzle. ") + tooFew);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, QStringLiteral("no solution. ") + tooFew), 1);
  // The squares only once the search stopped, each once, as they are now:
  // a reader that keeps the names it was told has the board as it is.
  std::map<QAccessibleInterface*, QString> told;
  long long squareNews = 0;
  for (std::size_t i = 0; i < g_heard.size(); ++i) {
    const Heard& h = g_heard[i];
    if (h.source->parent() != board) continue;
    EXPECT_GE(i, lastSliceStart) << h.name.toStdString() << " told while the search ran";
    EXPECT_TRUE(told.emplace(h.source, h.name).second) << h.name.toStdString() << " told twice";
    ++squareNews;
  }
  EXPECT_EQ(squareNews, changedByHand) << "the search left the board empty: the squares played by hand, now free";
  for (int i = 0; i < ClassicSquareCount; ++i) {
    QAccessibleInterface* cell = board->child(i);
    if (told.count(cell)) {
      EXPECT_EQ(told[cell], cell->text(QAccessible::Name)) << "square " << i;
    }
  }
  EXPECT_LE(g_heard.size(), 100u) << "the whole search";
  std::printf("[ figures  ] a 4-queen search: %zu events, %lld of them square names, in %d slices\n", g_heard.size(),
              squareNews, slices);
}

TEST_F(ScreenReaderTest, TheSquareTheCursorMovesToDuringASearchIsToldFirst) {
  SetSpinner(4);
  Click("resetButton");
  Click("solveModeButton");
  Control("boardView")->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QAccessibleInterface* board = Interface("boardView");
  // Down the first column while the search places queens there.
  int slices = 0, downs = 0;
  QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [&] {
    if (++slices % 20 == 0 && downs < 7) {
      QTest::keyClick(Control("boardView"), Qt::Key_Down);
      ++downs;
    }
  });
  g_heard.clear();
  Control<QPushButton>("goButton")->click();  // the focus stays on the board
  WaitForSearch();
  std::map<QAccessibleInterface*, QString> told;  // what a reader keeps of each square
  int focusMoves = 0;
  for (const Heard& h : g_heard) {
    if (h.source->parent() != board) continue;
    if (h.type == QAccessible::NameChanged) told[h.source] = h.name;
    if (h.type == QAccessible::Focus) {
      ++focusMoves;
      const auto kept = told.find(h.source);
      const QString initial = h.name.section(u' ', 0, 0) + QStringLiteral(" not covered");
      EXPECT_EQ(kept == told.end() ? initial : kept->second, h.name) << "the reader's name for the focused square";
    }
  }
  EXPECT_EQ(focusMoves, downs);
  EXPECT_GT(downs, 2) << "keys while the search ran";
}

TEST_F(ScreenReaderTest, KeysAndPressesThatChangeNothingSeenAreSaid) {
  auto* view = Control<BoardView>("boardView");
  view->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  struct Row {
    const char* what;
    std::function<void()> act;
    const char* said;
    const char* status;
  } rows[] = {
      {"an arrow at the edge", [&] { QTest::keyClick(view, Qt::Key_Up); }, "edge of the board", "welcome at the queens puzzle"},
      {"Home at the edge", [&] { QTest::keyClick(view, Qt::Key_Home); }, "edge of the board", "welcome at the queens puzzle"},
      {"reset with no search", [&] { Click("resetButton"); }, "board cleared", ""},
      {"Space on the board in solve mode",
       [&] {
         Click("solveModeButton");
         QTest::keyClick(view, Qt::Key_Space);
       },
       "in solve mode GO places the queens", "click GO to solve"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g_heard.clear();
    row.act();
    EXPECT_EQ(CountHeard(QAccessible::ObjectShow, row.said), 1);
    EXPECT_EQ(Interface("statusLabel")->child(0)->text(QAccessible::Name), row.said);
    EXPECT_EQ(Status(), row.status) << "the line as mouse users see it";
  }
  g_heard.clear();
  QTest::keyClick(view, Qt::Key_Right);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, "edge of the board"), 0) << "a move that moved";
}

TEST_F(ScreenReaderTest, ABlankLineLeavesNoOldMessageForAReader) {
  SetSpinner(4);
  Click("resetButton");
  Click("solveModeButton");
  Click("goButton");
  WaitForSearch();
  QAccessibleInterface* message = Interface("statusLabel")->child(0);
  ASSERT_EQ(message->text(QAccessible::Name), "no solution. no covering of 8 by 8 uses fewer than 5 queens");
  Click("tryModeButton");
  ClickSquare(2, 2);
  ClickSquare(3, 3);  // refused
  ClickSquare(2, 2);  // taken up: the line goes blank
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(message->text(QAccessible::Name), "b7 not covered");
  EXPECT_TRUE(std::any_of(g_heard.begin(), g_heard.end(), [&](const Heard& h) {
    return h.source == message && h.type == QAccessible::NameChanged && h.name.isEmpty();
  })) << "the old message emptied";
}

TEST_F(ScreenReaderTest, ASquarePressedByTheReaderIsSpokenOnce) {
  auto* view = Control<BoardView>("boardView");
  view->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  struct Row {
    const char* what;
    Pos square;
    int focusNews, statusNews;
  } rows[] = {
      {"another square: the focus moves there and says it", {3, 2}, 1, 0},
      {"the focused square: its name change is not spoken, the status bar says it", {3, 2}, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    g_heard.clear();
    Cell(row.square.col, row.square.row)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    const QString said = QString::fromLatin1(board().state(row.square.square()).hasQueen ? "c7 queen" : "c7 not covered");
    EXPECT_EQ(CountHeard(QAccessible::Focus, said), row.focusNews);
    EXPECT_EQ(CountHeard(QAccessible::ObjectShow, said), row.statusNews);
  }
}

TEST_F(ScreenReaderTest, ThePicturesAreButtonsWhosePressOpensTheirPage) {
  struct Row {
    const char* control;
    QString name;
    QString url;
  } rows[] = {{"helpLink", "on line help", HelpPageUrl().toString()},
              {"siteLink", "visit wbsite", SitePageUrl().toString()}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control);
    UrlCatcher catcher;
    QAccessibleInterface* picture = Interface(row.control);
    EXPECT_EQ(picture->role(), QAccessible::Button);
    EXPECT_EQ(picture->text(QAccessible::Name), row.name);
    EXPECT_TRUE(picture->state().focusable);
    QAccessibleActionInterface* action = picture->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    action->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.urls.empty(); }, 2000)) << "nothing opened";
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0], row.url);
  }
}

TEST_F(ScreenReaderTest, NothingIsSentWhileNoReaderListens) {
  platform->setActive(false);
  ClickSquare(1, 1);
  ClickSquare(2, 2);
  EXPECT_TRUE(std::none_of(g_heard.begin(), g_heard.end(), [](const Heard& h) {
    return h.role == QAccessible::Cell || h.type == QAccessible::ObjectShow;
  }));
}

}  // namespace

// What a reader is told that the eye sees at once: the covering's squares,
// and the answer to every key or press that changes nothing on the board.
class ReaderNewsTest : public ScreenReaderTest {
 protected:
  // The words announced last (the status line's notification).
  QString LastAnnounced() const {
    for (auto h = g_heard.rbegin(); h != g_heard.rend(); ++h)
      if (h->type == QAccessible::ObjectShow && h->role == QAccessible::Notification) return h->name;
    return {};
  }
  // The squares a reader finds reading "not covered", asked cell by cell
  // in reading order.
  QStringList CellsNotCovered() const {
    QAccessibleInterface* board = Interface("boardView");
    QStringList open;
    for (int i = 0; i < board->childCount(); ++i)
      if (const QString name = board->child(i)->text(QAccessible::Name); name.endsWith(" not covered"))
        open << name.section(u' ', 0, 0);
    return open;
  }
};

TEST_F(ReaderNewsTest, ASearchThatStopsOnACoveringNamesItsSquares) {
  Click("solveModeButton");
  QTest::keyClick(Control("queenCountSpinBox"), Qt::Key_5);
  Click("goButton");
  WaitForSearch();
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.") << "the line as the eye has it";
  // The first covering of five queens, in the order they went down.
  EXPECT_EQ(LastAnnounced(), "puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions.");
  g_heard.clear();
  QTest::keyClick(Control("resetButton"), Qt::Key_Q);
  EXPECT_EQ(LastAnnounced(), "puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions.")
      << "Q reads it again";
}

// The fast pace shows the line once a frame; a reader hears each message as
// it comes, and the squares once the frame has drawn them.
TEST_F(ReaderNewsTest, AtTheFastPaceAReaderHearsEachMessageAtOnce) {
  Control<QComboBox>("paceBox")->setCurrentIndex(static_cast<int>(Game::Pace::Fast));
  Click("solveModeButton");
  QTest::keyClick(Control("queenCountSpinBox"), Qt::Key_5);
  // From an empty board, and on from the first covering to the next.
  const struct {
    QString queens;
    std::vector<QString> newQueens;
  } rows[] = {
      {QStringLiteral("a8, c7, e6, b5, d4"), {"a8", "c7", "e6", "b5", "d4"}},
      {QStringLiteral("a8, c7, g6, b3, f2"), {"g6", "b3", "f2"}},
  };
  QAccessibleInterface* board = Interface("boardView");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.queens.toStdString());
    const QString covering = QStringLiteral("puzzle solved: queens on %1. Press GO for more solutions.").arg(row.queens);
    g_heard.clear();
    Click("goButton");
    WaitForSearch();
    // Both messages, "solving" first, whatever the frame showed of them.
    std::vector<QString> said;
    for (const Heard& h : g_heard)
      if (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification) said.push_back(h.name);
    EXPECT_EQ(said, (std::vector<QString>{QStringLiteral("solving puzzle"), covering}));
    // The line and the squares by the next frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == "puzzle solved. Press GO for more solutions."; }, 1000));
    for (const QString& queen : row.newQueens) {
      const QString name = queen + QStringLiteral(" queen");
      EXPECT_TRUE(std::any_of(g_heard.begin(), g_heard.end(), [&](const Heard& h) {
        return h.type == QAccessible::NameChanged && h.source->parent() == board && h.name == name;
      })) << name.toStdString();
    }
  }
  g_heard.clear();
  QTest::keyClick(Control("resetButton"), Qt::Key_Q);
  EXPECT_EQ(LastAnnounced(), "puzzle solved: queens on a8, c7, g6, b3, f2. Press GO for more solutions.");
}

TEST_F(ReaderNewsTest, QInTryModeReadsTheQueensAndTheSquaresLeft) {
  // Q from whichever control has the focus, the number boxes too.
  const struct {
    const char* what;
    std::vector<Pos> queens;
    const char* focus;
    QString names;
  } rows[] = {
      {"an empty board", {}, "resetButton", QStringLiteral("no queens on the board")},
      {"two queens", {{1, 1}, {3, 2}}, "boardView", QStringLiteral("queens on a8, c7")},
      {"three queens, asked in the number box", {{1, 1}, {3, 2}, {5, 3}}, "queenCountSpinBox", QStringLiteral("queens on a8, c7, e6")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Click("resetButton");
    ClickSquares(row.queens);
    Control(row.focus)->setFocus(Qt::TabFocusReason);
    g_heard.clear();
    QTest::keyClick(Control(row.focus), Qt::Key_Q);
    // The count, then the first ten squares a reader finds not covered.
    const QStringList open = CellsNotCovered();
    const QString named = open.mid(0, 10).join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(open.size() - 10);
    EXPECT_EQ(LastAnnounced(), row.names + QStringLiteral(". squares not covered: %1. ").arg(open.size()) + named);
    EXPECT_EQ(window->board().queenCount(), static_cast<int>(row.queens.size())) << "Q changes nothing";
  }
}

TEST_F(ReaderNewsTest, NothingTheEyeSeesAnAnswerToGoesUnspoken) {
  UrlCatcher urls;
  auto* queens = Control<QSpinBox>("queenCountSpinBox");
  auto* side = Control<QSpinBox>("boardSideSpinBox");
  const struct {
    const char* what;
    std::function<void()> act;
    QString heard;
  } rows[] = {
      {"Down at the fewest queens", [&] { QTest::keyClick(queens, Qt::Key_Down); }, QStringLiteral("smallest: 1")},
      {"Page Up at the most queens",
       [&] {
         queens->setValue(8);
         QTest::keyClick(queens, Qt::Key_PageUp);
       },
       QStringLiteral("largest: 8")},
      {"a digit past the most queens", [&] { QTest::keyClick(queens, Qt::Key_9); }, QStringLiteral("largest: 8")},
      {"Up at the largest board",
       [&] {
         side->setValue(26);
         QTest::keyClick(side, Qt::Key_Up);
       },
       QStringLiteral("largest: 26 × 26")},
      {"a side typed in two digits",
       [&] {
         side->setValue(8);
         QTest::keyClicks(side, QStringLiteral("12"));
       },
       QStringLiteral("12 × 12")},
      {"the pace changed with the arrow keys", [&] { QTest::keyClick(Control("paceBox"), Qt::Key_Down); },
       QStringLiteral("fast")},
      {"the help picture", [&] { Click("helpLink"); }, QStringLiteral("help page opened")},
      {"the site picture", [&] { Click("siteLink"); }, QStringLiteral("website opened")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    g_heard.clear();
    row.act();
    EXPECT_EQ(LastAnnounced(), row.heard);
  }
  EXPECT_EQ(urls.urls.size(), 2u);
}

TEST_F(ReaderNewsTest, ATypedNumberIsSaidOnceWhenNoDigitCanFollow) {
  const struct {
    const char* box;
    int boardSide;
    const char* typed;
    QString heard, firstDigit, waits, waitsHeard;
  } rows[] = {
      {"boardSideSpinBox", 8, "26", QStringLiteral("26 × 26"), QStringLiteral("2 × 2"), QStringLiteral("2"),
       QStringLiteral("2 × 2")},
      {"queenCountSpinBox", 26, "13", QStringLiteral("13"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.box);
    window->startWithBoardSide(row.boardSide);
    auto* box = Control<QSpinBox>(row.box);
    g_heard.clear();
    QTest::keyClicks(box, QString::fromLatin1(row.typed));
    EXPECT_EQ(box->text(), row.heard);
    EXPECT_EQ(CountHeard(QAccessible::ObjectShow, row.heard), 1);
    EXPECT_EQ(CountHeard(QAccessible::ObjectShow, row.firstDigit), 0) << "the first digit is not said";
    // A first digit that may take a second waits for it, then is said alone.
    g_heard.clear();
    QTest::keyClicks(box, row.waits);
    EXPECT_EQ(CountHeard(QAccessible::ObjectShow, row.waitsHeard), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return CountHeard(QAccessible::ObjectShow, row.waitsHeard) == 1; }, 3000));
  }
  EXPECT_EQ(window->game().queenCount(), 2);
  // On a board of at most 9 × 9 a digit is the whole number: the box's new
  // value is all there is to hear.
  window->startWithBoardSide(8);
  g_heard.clear();
  QTest::keyClick(Control("queenCountSpinBox"), Qt::Key_5);
  EXPECT_EQ(window->game().queenCount(), 5);
  EXPECT_EQ(CountHeard(QAccessible::ObjectShow, QStringLiteral("5")), 0);
}

TEST_F(ReaderNewsTest, GoDuringASearchSaysTheSearchRuns) {
  window->startWithBoardSide(26);
  Click("solveModeButton");
  // 26 x 26 with 11 queens: a long search (with 6, the cut search is done in a step)
  QTest::keyClicks(Control("queenCountSpinBox"), QStringLiteral("11"));
  Click("goButton");
  ASSERT_TRUE(window->isSearching());
  g_heard.clear();
  QTest::keyClick(Control("goButton"), Qt::Key_Space);
  EXPECT_EQ(LastAnnounced(), "the search is running");
  EXPECT_TRUE(window->isSearching());
  Click("resetButton");
  EXPECT_FALSE(window->isSearching());
}

TEST_F(ReaderNewsTest, APageThatCannotBeOpenedIsSaidWithItsAddress) {
  // No handler, and the test's platform opens nothing.
  Click("helpLink");
  const QUrl help = HelpPageUrl();
  const QString where = help.isLocalFile() ? help.toLocalFile() : help.toString();
  EXPECT_EQ(Status(), QStringLiteral("cannot open %1").arg(where));
  EXPECT_EQ(LastAnnounced(), Status());
}

TEST_F(ReaderNewsTest, TheModeButtonsAreTwoExclusiveChoices) {
  for (const char* name : {"tryModeButton", "solveModeButton"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Interface(name)->role(), QAccessible::RadioButton);
    EXPECT_TRUE(Interface(name)->state().checkable);
  }
  EXPECT_TRUE(Interface("tryModeButton")->state().checked);
  EXPECT_FALSE(Interface("solveModeButton")->state().checked);
  Click("solveModeButton");
  EXPECT_FALSE(Interface("tryModeButton")->state().checked);
  EXPECT_TRUE(Interface("solveModeButton")->state().checked);
}

TEST_F(ReaderNewsTest, TheBoardsDescriptionCarriesTheProgressOfASearch) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Control("boardView"));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->text(QAccessible::Description), QString()) << "no search has run";
  window->startWithBoardSide(26);
  Click("solveModeButton");
  QTest::keyClicks(Control("queenCountSpinBox"), QStringLiteral("11"));  // a long search
  Click("goButton");
  ASSERT_TRUE(window->isSearching());
  QTest::qWait(400);  // the progress line is refreshed a few times a second
  const QString description = board->text(QAccessible::Description);
  EXPECT_TRUE(description.contains(QStringLiteral("steps"))) << description.toStdString();
  EXPECT_EQ(description, window->progressText());
  Click("resetButton");
}

TEST_F(ReaderNewsTest, PReadsTheStatusLineAsAReaderHearsIt) {
  Click("resetButton");  // a blank line
  g_heard.clear();
  QTest::keyClick(Control("resetButton"), Qt::Key_P);
  EXPECT_EQ(LastAnnounced(), "no search running");
  window->startWithBoardSide(26);
  Click("solveModeButton");
  QTest::keyClicks(Control("queenCountSpinBox"), QStringLiteral("11"));  // a long search
  Click("goButton");
  ASSERT_TRUE(window->isSearching());
  QTest::keyClick(Control("goButton"), Qt::Key_P);
  // During a search P reads the progress line: its steps and time.
  EXPECT_EQ(LastAnnounced(), StatusLabel::forReaders(window->progressText()));
  EXPECT_TRUE(LastAnnounced().contains(QStringLiteral("steps"))) << LastAnnounced().toStdString();
  EXPECT_FALSE(LastAnnounced().contains(QChar(0x00b7))) << "read out as \"middle dot\"";
  EXPECT_EQ(Status(), "solving puzzle...") << "the line keeps its dots";
  Click("resetButton");
}
