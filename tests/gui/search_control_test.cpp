// GO: the search on the window's board, its messages, reset during a search,
// hand edits between slices, and closing the window while it runs.

#include "core/solver.h"
#include "tests/gui/window_fixture.h"

namespace {

class SearchTest : public WindowTest {
 protected:
  void Solve(int queens) {
    SetSpinner(queens);
    Click("clearBtn");  // a fresh search reads the spinner anyway; reset makes the start explicit
    Click("solveBtn");
  }
  void Go() { Click("GoBtn"); }

  // queenCount counts the queens on the board, and every square's cover is
  // what those queens give.
  void ExpectConsistent() const {
    Puzzle rebuilt;
    rebuilt.ClearBoard(8);
    for (uint8_t r = 1; r <= 8; ++r)
      for (uint8_t c = 1; c <= 8; ++c)
        if (puzzle().cell(c, r).hasQueen) rebuilt.PlaceQueen(c, r);
    EXPECT_EQ(puzzle().queenCount(), rebuilt.queenCount()) << Board();
    EXPECT_EQ(BoardPicture(rebuilt), Board());
    for (uint8_t r = 1; r <= 8; ++r)
      for (uint8_t c = 1; c <= 8; ++c) ASSERT_EQ(puzzle().cell(c, r), rebuilt.cell(c, r)) << int(c) << "," << int(r);
  }
};

TEST_F(SearchTest, FiveQueensSolveInOneGoAndGoContinuesToTheNext) {
  Solve(5);
  QString whileRunning;
  AfterSlice(1, [&] { whileRunning = Status(); });
  Go();
  EXPECT_EQ(whileRunning, "solving puzzle...");
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.");
  EXPECT_EQ(ToString(Stack(puzzle())), ToString(kFiveQueens));
  EXPECT_FALSE(window->busy());
  // The screen shows it: the back buffer holds the queen on (1,1).
  EXPECT_EQ(Control<BoardView>("PaintBox1")->backBuffer().pixel(30, 25) | 0xff000000u, qRgb(0, 0, 0));

  Go();
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.");
  EXPECT_EQ(ToString(Stack(puzzle())), "(1,1)(3,2)(7,3)(2,6)(6,7)");
}

TEST_F(SearchTest, TooFewQueensEndInNoSolutionAndGoThenAsksForReset) {
  for (int queens = 1; queens <= 4; ++queens) {
    SCOPED_TRACE(queens);
    Solve(queens);
    Go();
    EXPECT_EQ(Status(), "no solution");
    EXPECT_EQ(puzzle().searchState, stExhausted);
    EXPECT_EQ(puzzle().queenCount(), 0);
    EXPECT_EQ(Board(), BoardPicture(Puzzle{})) << "an empty board";
    Go();
    EXPECT_EQ(Status(), "click RESET first");
    EXPECT_EQ(puzzle().searchState, stExhausted);
  }
}

TEST_F(SearchTest, ResetDuringASearchClearsTheBoardAfterTheSlice) {
  Solve(4);
  int queensWhenReset = -1;
  AfterSlice(3, [&] {
    queensWhenReset = puzzle().queenCount();
    Click("clearBtn");
    // Only a request: the board stays until the loop acts on it.
    EXPECT_EQ(puzzle().queenCount(), queensWhenReset);
    EXPECT_TRUE(window->busy());
  });
  Go();
  EXPECT_GT(queensWhenReset, 0);
  EXPECT_EQ(Status(), "search interrupted");
  EXPECT_EQ(puzzle().queenCount(), 0);
  EXPECT_EQ(puzzle().searchState, stFresh);
  EXPECT_FALSE(window->busy());

  // The next GO starts afresh with the spinner as it is now.
  SetSpinner(6);
  Go();
  EXPECT_EQ(puzzle().targetQueens(), 6);
  EXPECT_EQ(ToString(Stack(puzzle())), ToString(kFiveQueens));
}

TEST_F(SearchTest, GoOnAFreshStateClearsQueensPlacedByHand) {
  ClickSquares({{8, 8}, {6, 1}});
  ASSERT_EQ(puzzle().queenCount(), 2);
  Solve(5);
  EXPECT_EQ(puzzle().queenCount(), 0) << "reset already cleared them";
  Click("tryBtn");
  ClickSquares({{8, 8}, {6, 1}});
  Click("solveBtn");
  Go();
  EXPECT_EQ(ToString(Stack(puzzle())), ToString(kFiveQueens));
  EXPECT_EQ(puzzle().cell(8, 8).hasQueen, 0);
}

TEST_F(SearchTest, ASecondGoDuringASearchIsIgnored) {
  Solve(5);
  AfterSlice(1, [&] { Go(); });
  Go();
  EXPECT_EQ(ToString(Stack(puzzle())), ToString(kFiveQueens)) << "not continued to the second solution";
  EXPECT_EQ(Status(), "puzzle solved. Press GO for more solutions.");
}

TEST_F(SearchTest, AHandEditAfterASolutionMakesTheNextGoStartAfresh) {
  Solve(5);
  Go();
  Click("tryBtn");
  ClickSquare(3, 2);  // take up a queen that is not the last placed
  EXPECT_EQ(puzzle().searchState, stFresh);
  EXPECT_EQ(Status(), "");
  Click("solveBtn");
  Go();
  EXPECT_EQ(ToString(Stack(puzzle())), ToString(kFiveQueens)) << "the first solution again, on a cleared board";
  ExpectConsistent();
}

TEST_F(SearchTest, AHandEditDuringASearchEndsItAfterTheSlice) {
  struct Row {
    const char* what;
    bool takeUpQueen;  // else put one down on a free square
  } rows[] = {{"take up", true}, {"put down", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Solve(4);
    int stateAfterClick = -1;
    AfterSlice(2, [&] {
      Click("tryBtn");
      CellPos target{};
      if (row.takeUpQueen) {
        target = puzzle().placedQueen(1);
      } else {
        ASSERT_TRUE(FindFreeCell(puzzle(), target)) << Board();
      }
      ClickSquare(target.col, target.row);
      stateAfterClick = puzzle().searchState;
    });
    Go();
    EXPECT_EQ(stateAfterClick, stFresh);
    EXPECT_EQ(puzzle().searchState, stFresh);
    EXPECT_FALSE(window->busy());
    EXPECT_EQ(Status(), puzzle().BoardCovered() ? "all fields covered" : "") << "the click's own message stays";
    EXPECT_GT(puzzle().queenCount(), 0) << "the board is left as the hand made it";
    ExpectConsistent();
    Click("solveBtn");
  }
}

TEST_F(SearchTest, ClosingTheWindowDuringASearchEndsTheProgramAfterTheSlice) {
  Solve(4);
  bool searchReturned = false, timedOut = false;
  QTimer::singleShot(0, [&] {
    AfterSlice(2, [&] { window->close(); });
    Go();
    searchReturned = true;
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] { timedOut = true; QCoreApplication::quit(); });
  guard.start(20000);
  QApplication::exec();  // the program's event loop: it must end by itself
  guard.stop();
  EXPECT_FALSE(timedOut);
  EXPECT_TRUE(searchReturned);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(puzzle().searchState, stPaused) << "stopped long before the 585th slice";
  EXPECT_FALSE(window->busy());
}

}  // namespace
