// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The game's undo and redo, hint, positions as text and step back, played
// headless as the window plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/position_text.h"
#include "tests/core/board_picture.h"

namespace {

using Outcome = Game::Outcome;

std::string Text(const Game& game) { return game.positionText(); }

TEST(GameHistory, UndoAndRedoGoThroughQueensResetSizePasteAndTheBoardAFreshGoCleared) {
  Game game;
  EXPECT_EQ(game.undo(), Outcome::NothingToDo);
  EXPECT_EQ(game.message(), Message::NothingToUndo);
  game.pressSquare(At(1, 1));
  game.pressSquare(At(3, 2));
  game.reset();
  game.setBoardSide(5);
  ASSERT_FALSE(game.openPosition("a1 d2 c4"));
  game.pressSquare(Square::at(0, 4, 5));  // takes a1 up
  ASSERT_FALSE(game.openPosition("8×8: a8 c7 e6 b5 d4"));
  EXPECT_EQ(game.message(), Message::AllCovered);
  game.setQueenCount(5);
  game.chooseMode(Game::Mode::Solve);
  game.go();  // clears the player's covering
  game.runSteps(1000);
  ASSERT_EQ(game.message(), Message::Solved);
  const std::string expected[] = {
      "8×8: a8 c7 e6 b5 d4",  // the covering a fresh GO cleared
      "5×5: d2 c4",
      "5×5: a1 d2 c4",
      "5×5:",
      "8×8:",              // the reset
      "8×8: a8 c7",
      "8×8: a8",
      "8×8:",
  };
  for (const std::string& before : expected) {
    ASSERT_EQ(game.undo(), Outcome::Done) << "to " << before;
    EXPECT_EQ(Text(game), before);
    EXPECT_EQ(game.board().side(), game.search().board().side());
  }
  EXPECT_EQ(game.undo(), Outcome::NothingToDo);
  EXPECT_EQ(Text(game), "8×8:");
  for (auto it = std::rbegin(expected) + 1; it != std::rend(expected); ++it) {
    ASSERT_EQ(game.redo(), Outcome::Done);
    EXPECT_EQ(Text(game), *it);
  }
  ASSERT_EQ(game.redo(), Outcome::Done);
  EXPECT_EQ(Text(game), "8×8:") << "the board GO cleared, not the search's covering";
  EXPECT_EQ(game.redo(), Outcome::NothingToDo);
  EXPECT_EQ(game.message(), Message::NothingToRedo);
}

// A queen other than the last taken up by hand leaves the board's order of
// placement behind: the text, and so the history, still name each queen on
// the board once, and undo brings back the very boards played.
TEST(GameHistory, QueensTakenUpOutOfOrderAreEachNamedOnceAndComeBackOnUndo) {
  Game game;
  const auto queensOf = [](const Board& board) {
    std::vector<int> queens;
    for (int i = 0; i < board.squareCount(); ++i)
      if (board.state(board.square(i)).hasQueen) queens.push_back(i);
    return queens;
  };
  const auto named = [&game] {
    const auto read = ReadPositionText(game.positionText(), 8);
    std::vector<int> queens;
    if (const auto* position = std::get_if<BoardPosition>(&read))
      for (Square queen : position->queens) queens.push_back(queen.index());
    std::sort(queens.begin(), queens.end());
    return queens;
  };
  std::vector<std::vector<int>> boards{queensOf(game.board())};
  // a8, c7, a8 again (taken up), e6, a8 once more.
  for (Square square : {At(1, 1), At(3, 2), At(1, 1), At(5, 3), At(1, 1)}) {
    game.pressSquare(square);
    boards.push_back(queensOf(game.board()));
    EXPECT_EQ(named(), boards.back()) << game.positionText();
  }
  boards.pop_back();
  for (auto it = boards.rbegin(); it != boards.rend(); ++it) {
    ASSERT_EQ(game.undo(), Outcome::Done);
    EXPECT_EQ(queensOf(game.board()), *it) << game.positionText();
  }
}

TEST(GameHistory, IsRefusedWhileASearchRunsAndAHandMoveAfterASearchKeepsItsCovering) {
  Game game;
  game.pressSquare(At(2, 2));
  game.setQueenCount(5);
  game.chooseMode(Game::Mode::Solve);
  game.go();
  EXPECT_EQ(game.undo(), Outcome::Refused);
  EXPECT_EQ(game.redo(), Outcome::Refused);
  EXPECT_TRUE(game.isSearching());
  EXPECT_EQ(game.message(), Message::Solving) << "a refusal changes nothing";
  game.runSteps(1000);
  ASSERT_EQ(game.message(), Message::Solved);
  const std::string covering = Text(game);
  game.chooseMode(Game::Mode::Try);
  game.pressSquare(game.board().placedQueens().back());
  ASSERT_EQ(game.undo(), Outcome::Done);
  EXPECT_EQ(Text(game), covering) << "the search's covering was a position of the board";
  ASSERT_EQ(game.undo(), Outcome::Done);
  EXPECT_EQ(Text(game), "8×8:");
  ASSERT_EQ(game.undo(), Outcome::Done);
  EXPECT_EQ(Text(game), "8×8: b7");
}

TEST(GamePosition, ABadTextChangesNothingAndSaysWhy) {
  Game game;
  game.pressSquare(At(1, 1));
  const auto error = game.openPosition("b5 d7");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, PositionTextError::Kind::SameDiagonal);
  EXPECT_EQ(game.message(), Message::PositionRefused);
  EXPECT_EQ(game.positionError(), *error);
  EXPECT_EQ(Text(game), "8×8: a8");
  ASSERT_EQ(game.undo(), Outcome::Done);
  EXPECT_EQ(Text(game), "8×8:") << "the refused text was no step of the history";
}

TEST(GameHint, MarksItsSquareUntilTheBoardChangesAndIsTryModesAlone) {
  Game game;
  game.setBoardSide(11);
  const auto hint = game.hint();
  ASSERT_TRUE(hint);
  ASSERT_EQ(hint->kind, Hint::Kind::PutDown);
  EXPECT_EQ(game.message(), Message::HintPutDown);
  EXPECT_EQ(game.hintSquare(), hint->square);
  EXPECT_EQ(hint->fewest, 5);
  game.pressSquare(hint->square);
  EXPECT_FALSE(game.hintSquare());
  ASSERT_FALSE(game.openPosition("11×11: a1 b3"));  // on one line with no covering of five
  const auto takeUp = game.hint();
  ASSERT_TRUE(takeUp);
  EXPECT_EQ(takeUp->kind, Hint::Kind::TakeUp);
  EXPECT_EQ(game.message(), Message::HintTakeUp);
  game.chooseMode(Game::Mode::Solve);
  EXPECT_FALSE(game.hint());
}

std::string Where(const Game& game) { return Text(game) + " " + std::to_string(static_cast<int>(game.search().state())); }

TEST(StepBack, AnyStepsBackAndForwardAgainLeaveTheBoardsAndCoveringsOfASearchThatNeverWentBack) {
  const struct {
    const char* name;
    int side, queens;
    Game::Pace pace;
  } rows[] = {
      {"8 × 8, five, the step pace (cut)", 8, 5, Game::Pace::Step},
      {"6 × 6, three, the step pace: runs out", 6, 3, Game::Pace::Step},
      {"11 × 11, five, the step pace", 11, 5, Game::Pace::Step},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The reference: one step at a time, never back; each step's board and covering.
    Game reference;
    reference.setBoardSide(row.side);
    reference.setQueenCount(row.queens);
    reference.setPace(row.pace);
    reference.chooseMode(Game::Mode::Solve);
    std::vector<std::string> boards{Where(reference)};
    std::vector<Message> said{reference.message()};
    for (int i = 0; i < 3000 && reference.message() != Message::NoSolution; ++i) {
      reference.runOneStep();
      boards.push_back(Where(reference));
      said.push_back(reference.message());
    }
    Game game;
    game.setBoardSide(row.side);
    game.setQueenCount(row.queens);
    game.setPace(row.pace);
    game.chooseMode(Game::Mode::Solve);
    std::mt19937 random(7);
    std::map<std::string, int> coveringsSeen, coveringsExpected;
    long long at = 0;
    const long long last = static_cast<long long>(boards.size()) - 1;
    for (int action = 0; action < 20000 && at < last; ++action) {
      // Forward more often than back, by runs of a few steps.
      const bool back = random() % 5 < 2 && at > 0;
      const int run = 1 + static_cast<int>(random() % 7);
      for (int i = 0; i < run; ++i) {
        if (back ? at == 0 : at == last) break;
        if (back)
          ASSERT_EQ(game.stepBack(), Outcome::Done) << "at step " << at;
        else
          game.runOneStep();
        at += back ? -1 : 1;
        ASSERT_EQ(game.search().stepsTaken(), at);
        ASSERT_EQ(Where(game), boards[static_cast<std::size_t>(at)]) << "at step " << at;
        ASSERT_EQ(game.message(), at == 0 ? Message::Solving : said[static_cast<std::size_t>(at)]) << "at step " << at;
        if (!back && game.message() == Message::Solved) ++coveringsSeen[Text(game)];
      }
    }
    ASSERT_EQ(at, last) << "the walk did not reach the reference's last step";
    for (std::size_t i = 0; i < said.size(); ++i)
      if (said[i] == Message::Solved) ++coveringsExpected[boards[i].substr(0, boards[i].rfind(' '))];
    // Each covering the reference met was met, some more than once (walked over again).
    for (const auto& [covering, count] : coveringsExpected) EXPECT_GE(coveringsSeen[covering], count) << covering;
    for (const auto& [covering, count] : coveringsSeen) EXPECT_TRUE(coveringsExpected.count(covering)) << covering;
  }
}

TEST(StepBack, GoesBackOverTwelveThousandStepsOfNormalSlicesAndForwardAgain) {
  // The plain search's slices of 99 steps on 8 × 8 at the normal pace, then
  // the step pace: every step back and forward is one of those slices' steps.
  Board board(8);
  CoverSearch plain(board);
  plain.restart(8);
  std::vector<std::string> boards{""};
  for (int i = 0; i < 12'100; ++i) {
    plain.runSteps(1);
    std::string queens;
    for (Square q : board.placedQueens()) queens += std::to_string(q.index()) + ",";
    boards.push_back(queens);
  }
  Game game;
  game.setQueenCount(8);
  game.chooseMode(Game::Mode::Solve);
  game.go();
  while (game.search().stepsTaken() < 12'000) {
    game.runSteps(CoverSearch::StepsPerSlice);
    if (!game.isSearching()) game.go();
  }
  EXPECT_EQ(game.stepBack(), Outcome::Refused) << "at the normal pace while it runs";
  game.setPace(Game::Pace::Step);
  const auto queensOf = [&] {
    std::string queens;
    for (Square q : game.board().placedQueens()) queens += std::to_string(q.index()) + ",";
    return queens;
  };
  const long long normal = game.search().stepsTaken();
  ASSERT_EQ(queensOf(), boards[static_cast<std::size_t>(normal)]);
  boards.resize(static_cast<std::size_t>(normal) + 1);
  // Then 50 steps of the cut at the step pace, never gone back over yet.
  for (int i = 0; i < 50; ++i) {
    game.runOneStep();
    boards.push_back(queensOf());
  }
  const long long top = game.search().stepsTaken();
  ASSERT_EQ(top, normal + 50);
  for (long long at = top - 1; at >= 0; --at) {
    ASSERT_EQ(game.stepBack(), Outcome::Done) << at;
    ASSERT_FALSE(game.isSearching());
    ASSERT_EQ(game.search().stepsTaken(), at);
    ASSERT_EQ(queensOf(), boards[static_cast<std::size_t>(at)]) << "back at step " << at;
  }
  EXPECT_EQ(game.stepBack(), Outcome::NothingToDo);
  EXPECT_EQ(game.message(), Message::NoStepBack);
  EXPECT_EQ(game.stepsAhead(), top);
  for (long long at = 1; at <= top; ++at) {
    game.runOneStep();
    ASSERT_EQ(game.search().stepsTaken(), at);
    ASSERT_EQ(queensOf(), boards[static_cast<std::size_t>(at)]) << "forward at step " << at;
  }
  EXPECT_EQ(game.stepsAhead(), 0);
}

}  // namespace

namespace {

TEST(StepBack, AHandMoveLeavesNoStepsAheadAndNoneToGoBackTo) {
  Game game;
  game.setQueenCount(5);
  game.chooseMode(Game::Mode::Solve);
  for (int i = 0; i < 4; ++i) game.runOneStep();
  ASSERT_EQ(game.stepBack(), Game::Outcome::Done);
  EXPECT_EQ(game.stepsAhead(), 1);
  game.chooseMode(Game::Mode::Try);
  game.pressSquare(game.board().placedQueens().back());  // a hand move: the search is fresh
  EXPECT_EQ(game.stepsAhead(), 0);
  game.chooseMode(Game::Mode::Solve);
  EXPECT_EQ(game.stepBack(), Game::Outcome::NothingToDo);
  EXPECT_EQ(game.message(), Message::NoStepBack);
}

}  // namespace
