// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// GO: the search on the window's board, its messages, reset during a search,
// hand edits between slices, and closing the window while it runs.

#include <QComboBox>
#include <QLocale>

#include "app/monotonic_clock.h"
#include "app/search_pacer.h"
#include "tests/gui/window_fixture.h"

namespace {

using State = CoverSearch::State;

class SearchTest : public WindowTest {
 protected:
  void Solve(int queens) {
    SetSpinner(queens);
    Click("resetButton");  // a fresh search reads the spinner anyway; reset makes the start explicit
    Click("solveModeButton");
  }
  // GO, and the event loop until the search stops by itself.
  void Go() {
    Click("goButton");
    WaitForSearch();
  }

  // The queen count counts the queens on the board, and every square's cover
  // is what those queens give.
  void ExpectConsistent() const {
    Board rebuilt;
    for (int i = 0; i < ClassicSquareCount; ++i)
      if (board().state(Square::fromIndex(i)).hasQueen) rebuilt.placeQueen(Square::fromIndex(i));
    EXPECT_EQ(board().queenCount(), rebuilt.queenCount()) << Picture();
    EXPECT_EQ(BoardPicture(rebuilt), Picture());
    for (int i = 0; i < ClassicSquareCount; ++i)
      ASSERT_EQ(board().state(Square::fromIndex(i)), rebuilt.state(Square::fromIndex(i))) << "square " << i;
  }
};

TEST_F(SearchTest, FiveQueensSolveInOneGoAndGoContinuesToTheNext) {
  Solve(5);
  Go();
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.");
  EXPECT_EQ(ToString(Placed(board())), ToString(kFiveQueens));
  // The screen shows it: the back buffer holds the queen on (1,1).
  EXPECT_EQ(Control<BoardView>("boardView")->backBuffer().pixel(30, 25) | 0xff000000u, qRgb(0, 0, 0));

  Go();
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.");
  EXPECT_EQ(ToString(Placed(board())), "(1,1)(3,2)(7,3)(2,6)(6,7)");
}

TEST_F(SearchTest, EverySliceSaysSolvingAndTheScreenFollowsIt) {
  Solve(4);
  std::vector<QString> statuses;
  int slices = 0;
  QObject::connect(window.get(), &MainWindow::sliceFinished, window.get(), [&] {
    ++slices;
    if (window->isSearching()) statuses.push_back(Status());
  });
  Go();
  EXPECT_EQ(slices, 585);
  ASSERT_EQ(statuses.size(), 584u);
  EXPECT_TRUE(std::all_of(statuses.begin(), statuses.end(), [](const QString& s) { return s == "solving puzzle..."; }));
  EXPECT_EQ(Status(), "no solution");
}

TEST_F(SearchTest, TooFewQueensEndInNoSolutionAndGoThenAsksForReset) {
  for (int queens = 1; queens <= 4; ++queens) {
    SCOPED_TRACE(queens);
    Solve(queens);
    Go();
    EXPECT_EQ(Status(), "no solution");
    EXPECT_EQ(SearchState(), State::Exhausted);
    EXPECT_EQ(board().queenCount(), 0);
    EXPECT_EQ(Picture(), BoardPicture(Board{})) << "an empty board";
    Go();
    EXPECT_EQ(Status(), "click RESET first");
    EXPECT_EQ(SearchState(), State::Exhausted);
  }
}

TEST_F(SearchTest, ResetDuringASearchStopsItAndClearsTheBoard) {
  Solve(4);
  int queensWhenReset = -1;
  const auto slicesAfterStop = StopAfterSlice(3, [&] {
    queensWhenReset = board().queenCount();
    Click("resetButton");
  });
  Go();
  EXPECT_GT(queensWhenReset, 0);
  EXPECT_EQ(*slicesAfterStop, 0) << "stopped at once, after a slice";
  EXPECT_EQ(Status(), "search interrupted");
  EXPECT_EQ(board().queenCount(), 0);
  EXPECT_EQ(Picture(), BoardPicture(Board{}));
  EXPECT_EQ(SearchState(), State::Fresh);
  EXPECT_FALSE(window->isSearching());

  // The next GO starts afresh with the spinner as it is now.
  SetSpinner(6);
  Go();
  EXPECT_EQ(window->search().maxQueens(), 6);
  EXPECT_EQ(ToString(Placed(board())), ToString(kFiveQueens));
}

TEST_F(SearchTest, GoOnAFreshStateClearsQueensPlacedByHand) {
  ClickSquares({{8, 8}, {6, 1}});
  ASSERT_EQ(board().queenCount(), 2);
  Solve(5);
  EXPECT_EQ(board().queenCount(), 0) << "reset already cleared them";
  Click("tryModeButton");
  ClickSquares({{8, 8}, {6, 1}});
  Click("solveModeButton");
  Go();
  EXPECT_EQ(ToString(Placed(board())), ToString(kFiveQueens));
  EXPECT_FALSE(HasQueen(8, 8));
}

TEST_F(SearchTest, ASecondGoDuringASearchIsIgnored) {
  // The board after the third slice, with and without a GO after the first.
  auto boardAfterThirdSlice = [&](bool secondGo) {
    Solve(4);
    std::string picture;
    if (secondGo) AfterSlice(1, [&] { Click("goButton"); });
    AfterSlice(3, [&] {
      picture = Picture() + ToString(Placed(board()));
      Click("resetButton");
    });
    Go();
    EXPECT_EQ(Status(), "search interrupted");
    return picture;
  };
  const std::string undisturbed = boardAfterThirdSlice(false);
  EXPECT_FALSE(undisturbed.empty());
  EXPECT_EQ(boardAfterThirdSlice(true), undisturbed);
}

TEST_F(SearchTest, AHandEditAfterASolutionMakesTheNextGoStartAfresh) {
  Solve(5);
  Go();
  Click("tryModeButton");
  ClickSquare(3, 2);  // take up a queen that is not the last placed
  EXPECT_EQ(SearchState(), State::Fresh);
  EXPECT_EQ(Status(), "");
  Click("solveModeButton");
  Go();
  EXPECT_EQ(ToString(Placed(board())), ToString(kFiveQueens)) << "the first solution again, on a cleared board";
  ExpectConsistent();
}

TEST_F(SearchTest, AHandEditDuringASearchEndsIt) {
  struct Row {
    const char* what;
    bool takeUpQueen;  // else put one down on a free square
  } rows[] = {{"take up", true}, {"put down", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Solve(4);
    std::optional<State> stateAfterClick;
    AfterSlice(2, [&] {
      Click("tryModeButton");
      const std::optional<Square> target =
          row.takeUpQueen ? std::optional(board().placedQueens().front()) : FindFreeSquare(board(), std::nullopt);
      ASSERT_TRUE(target.has_value()) << Picture();
      ClickSquare(target->column() + 1, target->row() + 1);
      stateAfterClick = SearchState();
    });
    Go();
    EXPECT_EQ(stateAfterClick, State::Fresh);
    EXPECT_EQ(SearchState(), State::Fresh);
    EXPECT_FALSE(window->isSearching());
    EXPECT_EQ(Status(), board().isCovered() ? "all fields covered" : "") << "the click's own message stays";
    EXPECT_GT(board().queenCount(), 0) << "the board is left as the hand made it";
    ExpectConsistent();
    Click("solveModeButton");
  }
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintCount() override { widget_->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
  int paints = 0;

 private:
  QWidget* widget_;
};

// At the fast pace the window shows what its GOs and slices change once a
// frame: many GOs between two frames draw the board once, and the frame
// after the last shows all of it, the line, the progress line and every
// square that changed. The frames follow a clock the test moves: a
// millisecond a GO.
TEST_F(SearchTest, AtTheFastPaceAFrameShowsTheLastOfTheGosBeforeIt) {
  ManualClock clock;
  window->setClock(clock);
  Control<QComboBox>("paceBox")->setCurrentIndex(static_cast<int>(Game::Pace::Fast));
  Solve(6);
  auto* view = Control<BoardView>("boardView");
  constexpr int gos = 600;  // of the 7,640 coverings of 8 x 8 with six queens
  int paints = 0;
  {
    const PaintCount boardPaints(view);
    // GO again as soon as each covering is found.
    for (int go = 1; go <= gos; ++go) {
      clock.advance(std::chrono::milliseconds(1));
      Click("goButton");
      while (window->isSearching()) QCoreApplication::processEvents();
      QCoreApplication::processEvents();  // the frame's paint, if one came
      ASSERT_EQ(SearchState(), State::Solved) << go << " GOs";
    }
    paints = boardPaints.paints;
  }
  // A frame each SearchPacer::Frame of the clock, and one more at each end;
  // each GO drawn would be 600 paints.
  const int frames = gos / static_cast<int>(SearchPacer::Frame.count());
  EXPECT_LE(paints, frames + 2);
  EXPECT_GE(paints, frames / 2) << "the frames came during the GOs";

  clock.advance(3 * SearchPacer::Frame);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Status() == "puzzle solved. Press GO for more solutions."; }, 5000));
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->progressText().startsWith(QLocale().toString(window->search().stepsTaken()) + " steps in "))
      << window->progressText().toStdString();
  // Every square as it stands, the covering's queens among them.
  for (int i = 0; i < ClassicSquareCount; ++i)
    EXPECT_TRUE(view->canvas().shows(Square::fromIndex(i), board().state(Square::fromIndex(i)))) << "square " << i;
  const Square first = board().placedQueens().front();
  EXPECT_EQ(view->backBuffer().pixel(first.column() * 60 + 30, first.row() * 60 + 25) | 0xff000000u, qRgb(0, 0, 0));
  ExpectConsistent();
  window->setClock(MonotonicClock::system());
}

TEST_F(SearchTest, ClosingTheWindowDuringASearchEndsTheProgram) {
  Solve(4);
  bool timedOut = false;
  const auto slicesAfterStop = StopAfterSlice(2, [&] { window->close(); });
  QTimer::singleShot(0, [&] { Click("goButton"); });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    timedOut = true;
    QCoreApplication::quit();
  });
  guard.start(20000);
  QApplication::exec();  // the program's event loop: it must end by itself
  guard.stop();
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(*slicesAfterStop, 0) << "stopped at once, after a slice";
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->isSearching());
  EXPECT_EQ(SearchState(), State::Paused) << "stopped long before the 585th slice";
}

}  // namespace
