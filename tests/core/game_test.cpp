// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The game's rules, headless: rows of user actions and what they leave:
// the queens, the mode, the status message, the messages said on the way,
// and whether a search still runs.
#include "core/game.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/core/board_picture.h"

namespace {

using State = CoverSearch::State;
using Mode = Game::Mode;

const char* Name(Message m) {
  switch (m) {
    case Message::Blank: return "blank";
    case Message::Question: return "question";
    case Message::Welcome: return "welcome";
    case Message::TryMode: return "try-mode";
    case Message::SolveMode: return "solve-mode";
    case Message::AlreadyCovered: return "already-covered";
    case Message::AllCovered: return "all-covered";
    case Message::Solved: return "solved";
    case Message::Solving: return "solving";
    case Message::ResetFirst: return "reset-first";
    case Message::NoSolution: return "no-solution";
    case Message::Interrupted: return "interrupted";
    case Message::NothingToUndo: return "nothing-to-undo";
    case Message::NothingToRedo: return "nothing-to-redo";
    case Message::HintPutDown: return "hint";
    case Message::HintTakeUp: return "hint-take-up";
    case Message::HintUnknown: return "hint-unknown";
    case Message::PositionRefused: return "position-refused";
    case Message::NoStepBack: return "no-step-back";
  }
  return "?";
}

// Writes down what the game tells a window, in order.
struct Recorder : Game::Listener {
  void modeChanged() override { log += "mode "; }
  void messageSaid(Message m) override { log += std::string(Name(m)) + ' '; }
  void boardCleared() override { log += "cleared "; }
  void searchStarted() override { log += "started "; }
  void searchStopped() override { log += "stopped "; }
  void boardResized() override { log += "resized "; }
  std::string log;
};

// Plays a script of words on game:
//   try, solve            a press on a mode button
//   side N                the board's side
//   press C,R             a press on the square in column C, row R (from 1)
//   take-first            a press on the first queen put down
//   put-free              a press on the first free square
//   press-covered         a press on the first square another queen covers
//   count N               the number of queens
//   go, reset, stop       GO, reset, the window closing
//   slice                 one slice of the running search, of CoverSearch::StepsPerSlice steps
//   pace step|normal|fast the pace
//   step                  the key that runs one step
//   run                   slices until the search stops by itself
void Play(Game& game, const std::string& script) {
  std::istringstream words(script);
  for (std::string word; words >> word;) {
    if (word == "try") {
      game.chooseMode(Mode::Try);
    } else if (word == "solve") {
      game.chooseMode(Mode::Solve);
    } else if (word == "press") {
      int col = 0, row = 0;
      char comma = 0;
      words >> col >> comma >> row;
      game.pressSquare(game.board().squareAt(col - 1, row - 1));
    } else if (word == "take-first") {
      ASSERT_GT(game.board().queenCount(), 0);
      game.pressSquare(game.board().placedQueens().front());
    } else if (word == "put-free") {
      const auto free = FindFreeSquare(game.board(), std::nullopt);
      ASSERT_TRUE(free.has_value());
      game.pressSquare(*free);
    } else if (word == "press-covered") {
      for (int i = 0; i < game.board().squareCount(); ++i)
        if (game.board().state(game.board().square(i)).lines != 0) {
          game.pressSquare(game.board().square(i));
          break;
        }
    } else if (word == "side") {
      int n = 0;
      words >> n;
      game.setBoardSide(n);
    } else if (word == "count") {
      int n = 0;
      words >> n;
      game.setQueenCount(n);
    } else if (word == "go") {
      game.go();
    } else if (word == "reset") {
      game.reset();
    } else if (word == "stop") {
      game.stopSearch();
    } else if (word == "slice") {
      game.runSteps(CoverSearch::StepsPerSlice);
    } else if (word == "pace") {
      std::string pace;
      words >> pace;
      game.setPace(pace == "step" ? Game::Pace::Step : pace == "fast" ? Game::Pace::Fast : Game::Pace::Normal);
    } else if (word == "step") {
      game.runOneStep();
    } else if (word == "run") {
      for (int i = 0; i < 100000 && game.isSearching(); ++i) game.runSteps(CoverSearch::StepsPerSlice);
      ASSERT_FALSE(game.isSearching()) << "the search did not stop";
    } else {
      FAIL() << "unknown word " << word;
    }
  }
}

// The queens on the board, row by row from the top, each row left to right.
std::string Queens(const Board& board) {
  std::vector<Pos> queens;
  for (int row = 1; row <= board.side(); ++row)
    for (int col = 1; col <= board.side(); ++col)
      if (board.state(board.squareAt(col - 1, row - 1)).hasQueen) queens.push_back({col, row});
  return ToString(queens);
}

const char* kFive = "(1,1)(3,2)(5,3)(2,4)(4,5)";

struct Row {
  const char* script;
  const char* queens;  // row by row; "*" when any
  Mode mode;
  Message message;
  bool searching;
  State state;
  int maxQueens;
  const char* told;  // what the game told its window, in order; "*" when not checked
};

const Row kRows[] = {
    // The start.
    {"", "", Mode::Try, Message::Welcome, false, State::Fresh, 1, ""},
    // Try mode: five queens cover the board; taking one up opens it again.
    {"press 1,1 press 3,2 press 5,3 press 2,4 press 4,5", kFive, Mode::Try, Message::AllCovered, false, State::Fresh, 1,
     "blank blank blank blank all-covered "},
    {"press 1,1 press 3,2 press 5,3 press 2,4 press 4,5 press 3,2", "(1,1)(5,3)(2,4)(4,5)", Mode::Try, Message::Blank,
     false, State::Fresh, 1, "*"},
    // A covered square is refused, and said so each time.
    {"press 1,1 press 5,5 press 5,5", "(1,1)", Mode::Try, Message::AlreadyCovered, false, State::Fresh, 1,
     "blank already-covered already-covered "},
    // Solve mode ignores the board and leaves the status line.
    {"solve press 4,4", "", Mode::Solve, Message::SolveMode, false, State::Fresh, 1, "mode solve-mode "},
    // Each press on a mode button says its mode's message, the button already down too.
    {"press 1,1 solve press 8,8 solve", "(1,1)", Mode::Solve, Message::SolveMode, false, State::Fresh, 1,
     "blank mode solve-mode solve-mode "},
    {"solve try press 3,2 try", "(3,2)", Mode::Try, Message::TryMode, false, State::Fresh, 1,
     "mode solve-mode mode try-mode blank try-mode "},
    // The first press on the mode already chosen says its message.
    {"try", "", Mode::Try, Message::TryMode, false, State::Fresh, 1, "try-mode "},
    // Reset empties the board, blanks the line, reads the number of queens and keeps the mode.
    {"solve try press 1,1 press 3,2 count 6 reset press 2,2", "(2,2)", Mode::Try, Message::Blank, false, State::Fresh,
     6, "*"},
    {"count 6 reset", "", Mode::Try, Message::Blank, false, State::Fresh, 6, "cleared blank "},
    // The number of queens is read only by a reset or a fresh GO, and stays in 1..8.
    {"count 9 reset", "", Mode::Try, Message::Blank, false, State::Fresh, 8, "*"},
    {"count 0 reset", "", Mode::Try, Message::Blank, false, State::Fresh, 1, "*"},
    {"count 5", "", Mode::Try, Message::Welcome, false, State::Fresh, 1, ""},
    // The window offers GO in solve mode only; the game itself answers it in either.
    {"count 5 go run", kFive, Mode::Try, Message::Solved, false, State::Solved, 5, "cleared solving started stopped solved "},
    // GO with five queens: one solution, then the next.
    {"count 5 solve go run", kFive, Mode::Solve, Message::Solved, false, State::Solved, 5,
     "mode solve-mode cleared solving started stopped solved "},
    {"count 5 solve go run go run", "(1,1)(3,2)(7,3)(2,6)(6,7)", Mode::Solve, Message::Solved, false, State::Solved, 5,
     "mode solve-mode cleared solving started stopped solved solving started stopped solved "},
    // Too few queens: no solution, an empty board, then GO asks for a reset.
    {"count 1 solve go run", "", Mode::Solve, Message::NoSolution, false, State::Exhausted, 1, "*"},
    {"count 2 solve go run", "", Mode::Solve, Message::NoSolution, false, State::Exhausted, 2, "*"},
    {"count 3 solve go run", "", Mode::Solve, Message::NoSolution, false, State::Exhausted, 3, "*"},
    {"count 4 solve go run go", "", Mode::Solve, Message::ResetFirst, false, State::Exhausted, 4,
     "mode solve-mode cleared solving started stopped no-solution reset-first "},
    {"count 4 solve go run go go", "", Mode::Solve, Message::ResetFirst, false, State::Exhausted, 4, "*"},
    // Reset during a search stops it and clears the board; the next GO reads the number afresh.
    {"count 4 solve go slice slice slice reset", "", Mode::Solve, Message::Interrupted, false, State::Fresh, 4,
     "mode solve-mode cleared solving started cleared stopped interrupted "},
    {"count 4 solve go slice slice slice reset count 6 go run", kFive, Mode::Solve, Message::Solved, false,
     State::Solved, 6, "*"},
    // GO on a fresh search takes queens put down by hand off.
    {"press 8,8 press 6,1 count 5 solve go run", kFive, Mode::Solve, Message::Solved, false, State::Solved, 5, "*"},
    // A hand move after a solution makes the next GO start afresh.
    {"count 5 solve go run try press 3,2", "(1,1)(5,3)(2,4)(4,5)", Mode::Try, Message::Blank, false, State::Fresh, 5,
     "*"},
    {"count 5 solve go run try press 3,2 solve go run", kFive, Mode::Solve, Message::Solved, false, State::Solved, 5,
     "*"},
    // A hand move during a search ends it; the move's own message stays.
    {"count 4 solve go slice slice try take-first", "*", Mode::Try, Message::Blank, false, State::Fresh, 4,
     "mode solve-mode cleared solving started mode try-mode stopped blank "},
    {"count 4 solve go slice slice try put-free", "*", Mode::Try, Message::Blank, false, State::Fresh, 4, "*"},
    // A refused press leaves it running; the next slice says "solving" again.
    {"count 4 solve go slice try press-covered", "*", Mode::Try, Message::AlreadyCovered, true, State::Paused, 4,
     "mode solve-mode cleared solving started mode try-mode already-covered "},
    {"count 4 solve go slice try press-covered slice slice", "*", Mode::Try, Message::Solving, true, State::Paused, 4,
     "mode solve-mode cleared solving started mode try-mode already-covered solving "},
    // A mode's message during a search, then "solving" again, once.
    {"count 4 solve go slice try slice slice", "*", Mode::Try, Message::Solving, true, State::Paused, 4,
     "mode solve-mode cleared solving started mode try-mode solving "},
    // GO during a search is ignored.
    {"count 4 solve go slice go", "*", Mode::Solve, Message::Solving, true, State::Paused, 4,
     "mode solve-mode cleared solving started "},
    // Closing the window ends the search where it stands, silently; GO goes on from there.
    {"count 4 solve go slice slice stop", "*", Mode::Solve, Message::Solving, false, State::Paused, 4,
     "mode solve-mode cleared solving started stopped "},
    {"count 4 solve go slice stop go", "*", Mode::Solve, Message::Solving, true, State::Paused, 4,
     "mode solve-mode cleared solving started stopped solving started "},
    {"count 4 solve go slice stop go run", "", Mode::Solve, Message::NoSolution, false, State::Exhausted, 4, "*"},
    // Another side acts as reset on the new board.
    {"side 5", "", Mode::Try, Message::Blank, false, State::Fresh, 1, "resized cleared blank "},
    {"side 8", "", Mode::Try, Message::Welcome, false, State::Fresh, 1, ""},
    {"press 1,1 side 9", "", Mode::Try, Message::Blank, false, State::Fresh, 1, "blank resized cleared blank "},
    {"count 4 solve go slice side 9", "", Mode::Solve, Message::Interrupted, false, State::Fresh, 4,
     "mode solve-mode cleared solving started resized cleared stopped interrupted "},
    {"count 7 side 5", "", Mode::Try, Message::Blank, false, State::Fresh, 5, "*"},
    {"count 7 solve go run side 5", "", Mode::Solve, Message::Blank, false, State::Fresh, 5, "*"},
    // Five queens cover 11×11 (d2 j4 f6 b8 h10).
    {"side 11 press 4,10 press 10,8 press 6,6 press 2,4 press 8,2", "(8,2)(2,4)(6,6)(10,8)(4,10)", Mode::Try,
     Message::AllCovered, false, State::Fresh, 1, "resized cleared blank blank blank blank blank all-covered "},
    {"side 11 press 4,10 press 10,8 press 6,6 press 2,4 press 8,2 press 1,1", "*", Mode::Try, Message::AlreadyCovered,
     false, State::Fresh, 1, "*"},
    // GO on 5×5 with three queens.
    {"side 5 count 3 solve go run", "(1,1)(4,2)(3,4)", Mode::Solve, Message::Solved, false, State::Solved, 3,
     "resized cleared blank mode solve-mode cleared solving started stopped solved "},
    {"side 1 solve go run", "(1,1)", Mode::Solve, Message::Solved, false, State::Solved, 1, "*"},
    {"side 1 solve go run go run go", "", Mode::Solve, Message::ResetFirst, false, State::Exhausted, 1, "*"},
};

TEST(Game, EveryRowOfActionsLeavesItsBoardModeAndMessage) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.script);
    Game game;
    Recorder recorder;
    game.setListener(&recorder);
    Play(game, row.script);
    if (std::string(row.queens) != "*") {
      EXPECT_EQ(Queens(game.board()), row.queens) << BoardPicture(game.board());
    }
    EXPECT_EQ(game.mode(), row.mode);
    EXPECT_EQ(game.isGoEnabled(), row.mode == Mode::Solve);
    EXPECT_STREQ(Name(game.message()), Name(row.message));
    EXPECT_EQ(game.isSearching(), row.searching);
    EXPECT_EQ(game.search().state(), row.state);
    EXPECT_EQ(game.search().maxQueens(), row.maxQueens);
    if (std::string(row.told) != "*") {
      EXPECT_EQ(recorder.log, row.told);
    }
  }
}

TEST(Game, ASliceRunsItsStepsAndTheStepKeyRunsOne) {
  struct StepRow {
    const char* script;
    long long steps;  // taken by the search since GO or the first step
    bool searching;
    State state;
    Message message;
  } rows[] = {
      // A slice is its steps, whatever the pace; away from the normal pace
      // on 8 × 8 the cut search runs, which proves 8 × 8 short of 4 queens
      // in a step; 15 × 15 short of 8 takes it hundreds.
      {"side 15 count 8 solve pace step go slice slice", 198, true, State::Paused, Message::Solving},
      {"count 4 solve go slice slice", 198, true, State::Paused, Message::Solving},
      {"count 4 solve pace step go run", 1, false, State::Exhausted, Message::NoSolution},
      // The plain search on 8 × 8 at the normal pace: its steps to the end stay.
      {"count 4 solve go run", 57913, false, State::Exhausted, Message::NoSolution},
      // The step key: one step without a running search, which then waits there.
      {"count 4 solve step step step", 3, false, State::Paused, Message::Solving},
      {"count 4 solve step step go slice", 101, true, State::Paused, Message::Solving},
      {"count 5 solve step step step step step", 5, false, State::Solved, Message::Solved},
      {"count 5 solve step step step step step step", 6, false, State::Paused, Message::Solving},
      // One more step at the step pace; none at the others while a search runs.
      {"side 15 count 8 solve pace step go slice step", 100, true, State::Paused, Message::Solving},
      {"count 4 solve go slice step", 99, true, State::Paused, Message::Solving},
      {"side 15 count 8 solve pace fast go slice step", 99, true, State::Paused, Message::Solving},
      // Not in try mode; after the search ran out, reset first.
      {"count 4 step", 0, false, State::Fresh, Message::Welcome},
      {"count 1 solve go run step", 65, false, State::Exhausted, Message::ResetFirst},
  };
  for (const StepRow& row : rows) {
    SCOPED_TRACE(row.script);
    Game game;
    Play(game, row.script);
    EXPECT_EQ(game.search().stepsTaken(), row.steps);
    EXPECT_EQ(game.isSearching(), row.searching);
    EXPECT_EQ(game.search().state(), row.state);
    EXPECT_STREQ(Name(game.message()), Name(row.message));
  }
}

// A listener that gives the game a command from inside a call: the game
// counts it, so that a window that does so is caught.
TEST(Game, ACommandFromInsideAListenerCallIsCounted) {
  struct Reentering : Game::Listener {
    Game* game = nullptr;
    void modeChanged() override {}
    void messageSaid(Message m) override {
      if (m == Message::Solving) game->setQueenCount(3);
    }
    void boardCleared() override {}
    void searchStarted() override { game->reset(); }
    void searchStopped() override {}
  } reentering;
  Game game;
  reentering.game = &game;
  game.setListener(&reentering);
  game.chooseMode(Mode::Solve);
  EXPECT_EQ(game.reentrantCommands(), 0);
  game.go();
  // setQueenCount from "solving", reset from the start, and the reset's own
  // calls back (its stop and its message) are commands inside a call too.
  EXPECT_GE(game.reentrantCommands(), 2);
  const int counted = game.reentrantCommands();
  game.setListener(nullptr);
  game.go();
  EXPECT_EQ(game.reentrantCommands(), counted) << "no listener, no call";
}

TEST(Game, GoRunsTheCutSearchExceptOn8x8AtTheNormalPace) {
  struct CutRow {
    int side;
    Game::Pace pace;
    bool cut;
  } rows[] = {
      {8, Game::Pace::Normal, false}, {8, Game::Pace::Step, true}, {8, Game::Pace::Fast, true},
      {9, Game::Pace::Normal, true},  {5, Game::Pace::Normal, true},
  };
  for (const CutRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.side) + " pace " + std::to_string(static_cast<int>(row.pace)));
    Game game;
    game.setBoardSide(row.side);
    game.setPace(row.pace);
    game.setQueenCount(row.side / 2);
    game.chooseMode(Mode::Solve);
    game.go();
    for (int i = 0; i < 1000000 && game.isSearching(); ++i) game.runSteps(CoverSearch::StepsPerSlice);
    EXPECT_EQ(game.usesCut(), row.cut);
    EXPECT_EQ(game.search().usesCut(), row.cut);
    // The plain search from the same start, for its steps.
    Board board(row.side);
    CoverSearch plain(board);
    plain.restart(row.side / 2);
    while (plain.runSteps(1 << 20) > 0 && plain.state() == State::Paused) {
    }
    EXPECT_EQ(game.search().state(), plain.state());
    EXPECT_EQ(Queens(game.board()), Queens(board));
    if (row.cut)
      EXPECT_LT(game.search().stepsTaken(), plain.stepsTaken());
    else
      EXPECT_EQ(game.search().stepsTaken(), plain.stepsTaken());
  }
}

TEST(Game, SaysTheFewestQueensWhenTheChosenNumberIsBelow) {
  struct FewestRow {
    int side, queens, fewest;
  } rows[] = {{8, 4, 5}, {8, 5, 0}, {11, 4, 5}, {11, 5, 0}, {4, 2, 3}, {18, 9, 10}, {21, 10, 11}, {21, 11, 0}, {26, 13, 14}, {1, 1, 0}};
  for (const FewestRow& row : rows) {
    SCOPED_TRACE(std::to_string(row.side) + " × " + std::to_string(row.side) + ", " + std::to_string(row.queens));
    Game game;
    game.setBoardSide(row.side);
    game.setQueenCount(row.queens);
    EXPECT_EQ(game.fewestAboveChosen(), row.fewest);
  }
}

TEST(Game, TheSideAndTheNumberOfQueensStayInRange) {
  struct SideRow {
    const char* script;
    int side, queenCount;
  } rows[] = {
      {"", 8, 1},
      {"side 1", 1, 1},
      {"side 26", 26, 1},
      {"side 0", 1, 1},
      {"side -3", 1, 1},
      {"side 27", 26, 1},
      {"side 5 count 5", 5, 5},
      {"side 5 count 6", 5, 5},
      {"side 5 count 0", 5, 1},
      {"count 8 side 3", 3, 3},
      {"count 8 side 3 side 11", 11, 3},
      {"side 26 count 26", 26, 26},
      {"side 26 count 27", 26, 26},
  };
  for (const SideRow& row : rows) {
    SCOPED_TRACE(row.script);
    Game game;
    Play(game, row.script);
    EXPECT_EQ(game.board().side(), row.side);
    EXPECT_EQ(game.board().squareCount(), row.side * row.side);
    EXPECT_EQ(game.queenCount(), row.queenCount);
  }
}

TEST(Game, GoOnFiveByFiveWithThreeQueensFindsTheEnginesSixteenThenAsksForReset) {
  Game game;
  Play(game, "side 5 count 3 solve");
  int solutions = 0;
  while (solutions < 100) {
    Play(game, "go run");
    if (game.message() != Message::Solved) break;
    ++solutions;
    ASSERT_TRUE(game.board().isCovered()) << BoardPicture(game.board());
    ASSERT_LE(game.board().queenCount(), 3);
  }
  EXPECT_STREQ(Name(game.message()), Name(Message::NoSolution));
  EXPECT_EQ(solutions, 16);  // queens-solve --size 5 --queens 3 --count
  game.go();
  EXPECT_STREQ(Name(game.message()), Name(Message::ResetFirst));
  Play(game, "reset go run");
  EXPECT_STREQ(Name(game.message()), Name(Message::Solved));
}

TEST(Game, ModeCaptionsWaitForTheFirstChoiceOfAMode) {
  Game game;
  EXPECT_FALSE(game.hasModeBeenChosen());
  Play(game, "press 1,1 go slice reset");
  EXPECT_FALSE(game.hasModeBeenChosen());
  game.chooseMode(Mode::Try);
  EXPECT_TRUE(game.hasModeBeenChosen());
}

// The board a 4-queen search shows after its third slice, with a second GO
// after the first slice or without.
TEST(Game, ASecondGoDuringASearchChangesNothing) {
  Game undisturbed, pressedTwice;
  Play(undisturbed, "count 4 solve go slice slice slice");
  Play(pressedTwice, "count 4 solve go slice go slice slice");
  EXPECT_GT(undisturbed.board().queenCount(), 0);
  EXPECT_EQ(BoardPicture(pressedTwice.board()), BoardPicture(undisturbed.board()));
  EXPECT_EQ(ToString(Placed(pressedTwice.board())), ToString(Placed(undisturbed.board())));
}

// A hand move during a search leaves a board whose queens and cover agree.
TEST(Game, AHandMoveDuringASearchLeavesAConsistentBoard) {
  for (const char* script : {"count 4 solve go slice slice try take-first", "count 4 solve go slice slice try put-free"}) {
    SCOPED_TRACE(script);
    Game game;
    Play(game, script);
    Board rebuilt;
    for (int i = 0; i < ClassicSquareCount; ++i)
      if (game.board().state(Square::fromIndex(i)).hasQueen) rebuilt.placeQueen(Square::fromIndex(i));
    EXPECT_GT(game.board().queenCount(), 0);
    EXPECT_EQ(game.board().queenCount(), rebuilt.queenCount());
    EXPECT_EQ(BoardPicture(game.board()), BoardPicture(rebuilt));
  }
}

}  // namespace
