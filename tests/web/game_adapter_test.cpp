// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The page's adapter, natively: the player's tools as the page calls them,
// through plain functions of numbers and text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "web/game_adapter.h"

namespace {

// The game's messages the tools say, as the adapter numbers them.
enum Said { Blank = 0, AllCovered = 6, NothingToUndo = 12, NothingToRedo = 13, HintPutDown = 14, HintTakeUp = 15,
            HintUnknown = 16, PositionRefused = 17, NoStepBack = 18 };
enum Outcome { Done = 0, NothingToDo = 1, Refused = 2 };

std::string Name(int index) {
  const int side = queens_side();
  std::string name(1, static_cast<char>('a' + index % side));
  name.append(std::to_string(side - index / side));
  return name;
}

int Index(const std::string& name) {
  const int side = queens_side();
  return (side - std::stoi(name.substr(1))) * side + (name[0] - 'a');
}

// The queens in the order they went down, by name.
std::vector<std::string> Queens() {
  std::vector<std::string> names;
  for (int i = 0; i < queens_placed_count(); ++i) names.push_back(Name(queens_placed(i)));
  return names;
}

bool Covered() {
  const uint8_t* squares = queens_squares();
  for (int i = 0; i < queens_side() * queens_side(); ++i)
    if (squares[i] == 0) return false;
  return true;
}

int Open(const std::string& text) {
  char* room = queens_text_room(static_cast<int>(text.size()));
  std::memcpy(room, text.data(), text.size());
  return queens_open_position(static_cast<int>(text.size()));
}

// The one page's game, brought to try mode on an empty 8 x 8 board at the
// start of its history, whatever the test before left.
class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queens_choose_mode(0);
    queens_reset();
    queens_set_board_side(8);
    queens_set_pace(1);
    queens_set_hint_tries(-1);
    while (queens_undo() == Done) {
    }
    queens_reset();
  }
};

TEST_F(AdapterTest, UndoAndRedoWalkTheHistory) {
  queens_press(Index("a8"));
  queens_press(Index("c7"));
  ASSERT_EQ(Open("11×11: a1 c2"), 1);
  // Each row: the tool, what it did, the queens after, the message said.
  const struct {
    const char* name;
    int (*tool)();
    int outcome;
    std::vector<std::string> queens;
    int side;
    int message;
  } rows[] = {
      {"undo the paste", queens_undo, Done, {"a8", "c7"}, 8, Blank},
      {"undo c7", queens_undo, Done, {"a8"}, 8, Blank},
      {"redo c7", queens_redo, Done, {"a8", "c7"}, 8, Blank},
      {"redo the paste", queens_redo, Done, {"a1", "c2"}, 11, Blank},
      {"redo at the end", queens_redo, NothingToDo, {"a1", "c2"}, 11, NothingToRedo},
      {"undo again", queens_undo, Done, {"a8", "c7"}, 8, Blank},
      {"undo a8", queens_undo, Done, {"a8"}, 8, Blank},
      {"undo to the empty board", queens_undo, Done, {}, 8, Blank},
      {"undo at the start", queens_undo, NothingToDo, {}, 8, NothingToUndo},
  };
  for (const auto& row : rows) {
    const int said = queens_messages_said();
    EXPECT_EQ(row.tool(), row.outcome) << row.name;
    EXPECT_EQ(Queens(), row.queens) << row.name;
    EXPECT_EQ(queens_side(), row.side) << row.name;
    EXPECT_EQ(queens_message(), row.message) << row.name;
    EXPECT_GT(queens_messages_said(), said) << row.name << ": nothing said";
  }
}

TEST_F(AdapterTest, UndoRedoAndTheStepBackAreRefusedWhileASearchRuns) {
  queens_choose_mode(1);
  queens_set_queen_count(5);
  queens_go();
  ASSERT_EQ(queens_is_searching(), 1);
  EXPECT_EQ(queens_undo(), Refused);
  EXPECT_EQ(queens_redo(), Refused);
  EXPECT_EQ(queens_step_back(), Refused) << "at the normal pace";
  EXPECT_EQ(queens_is_searching(), 1);
}

TEST_F(AdapterTest, TheHintCompletesACoveringWithTheFewest) {
  for (const char* square : {"a8", "c7", "e6", "b5"}) queens_press(Index(square));
  ASSERT_EQ(queens_hint(0), 0);
  EXPECT_EQ(queens_message(), HintPutDown);
  EXPECT_EQ(queens_hint_fewest(), 5);
  EXPECT_EQ(queens_hint_takes_up(), 0);
  const int square = queens_hint_square();
  ASSERT_GE(square, 0);
  EXPECT_EQ(queens_squares()[square], 0) << Name(square) << " is not free";
  // The fifth of the fewest: a queen there covers the board.
  EXPECT_EQ(queens_press(square), 1);
  EXPECT_TRUE(Covered()) << "a queen on " << Name(square);
  EXPECT_EQ(queens_hint_square(), -1) << "the mark stays after the board changed";
  EXPECT_EQ(queens_hint(0), 2) << "on a covered board";
  EXPECT_EQ(queens_message(), AllCovered);
}

TEST_F(AdapterTest, TheHintNamesAQueenToTakeUp) {
  // On 5 x 5 the fewest is 3, and no covering with 3 keeps a5 and c4.
  ASSERT_EQ(Open("5×5: a5 c4"), 1);
  ASSERT_EQ(queens_hint(0), 1);
  EXPECT_EQ(queens_message(), HintTakeUp);
  EXPECT_EQ(queens_hint_takes_up(), 1);
  EXPECT_EQ(queens_hint_fewest(), 3);
  const std::string square = Name(queens_hint_square());
  EXPECT_TRUE(square == "a5" || square == "c4") << square;
}

TEST_F(AdapterTest, TheHintSaysWhenItIsNotKnownAndNothingInSolveMode) {
  ASSERT_EQ(Open("12×12: a1 c2"), 1);
  queens_set_hint_tries(10);
  EXPECT_EQ(queens_hint(0), 3);
  EXPECT_EQ(queens_message(), HintUnknown);
  EXPECT_EQ(queens_hint_square(), -1);
  queens_choose_mode(1);
  EXPECT_EQ(queens_hint(0), -1);
}

TEST_F(AdapterTest, APositionGoesOutAndComesBackAsText) {
  queens_press(Index("a8"));
  queens_press(Index("c7"));
  EXPECT_STREQ(queens_position_text(), "8×8: a8 c7");
  queens_set_board_side(11);
  ASSERT_EQ(Open("8×8: a8 c7"), 1);
  EXPECT_EQ(queens_side(), 8);
  EXPECT_EQ(Queens(), (std::vector<std::string>{"a8", "c7"}));
  ASSERT_EQ(Open("8x8: a8 c7 e6 b5 d4"), 1);
  EXPECT_EQ(queens_message(), AllCovered);
}

TEST_F(AdapterTest, ATextThatIsNoPositionChangesNothingAndSaysWhy) {
  queens_press(Index("e4"));
  const struct {
    const char* text;
    int kind;
    const char* first;
    const char* second;
    int side;
  } rows[] = {
      {"", 0, "", "", 0},
      {"z9", 3, "z9", "", 8},
      {"11×11: l1", 3, "l1", "", 11},
      {"b5 d7", 7, "b5", "d7", 8},
      {"a1 a1", 4, "a1", "", 8},
      {"30×30: a1", 2, "30×30", "", 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Open(row.text), 0) << row.text;
    EXPECT_EQ(queens_message(), PositionRefused) << row.text;
    EXPECT_EQ(queens_position_error_kind(), row.kind) << row.text;
    EXPECT_STREQ(queens_position_error_word(0), row.first) << row.text;
    EXPECT_STREQ(queens_position_error_word(1), row.second) << row.text;
    if (row.side > 0) {
      EXPECT_EQ(queens_position_error_side(), row.side) << row.text;
    }
    EXPECT_EQ(Queens(), std::vector<std::string>{"e4"}) << row.text;
    EXPECT_EQ(queens_side(), 8) << row.text;
  }
}

TEST_F(AdapterTest, TheSearchStepsBackAndForwardAgain) {
  EXPECT_EQ(queens_step_back(), NothingToDo) << "in try mode";
  queens_choose_mode(1);
  queens_set_queen_count(5);
  EXPECT_EQ(queens_step_back(), NothingToDo) << "before a step";
  EXPECT_EQ(queens_message(), NoStepBack);
  for (int i = 0; i < 3; ++i) queens_run_one_step();
  const std::vector<std::string> third = Queens();
  ASSERT_EQ(queens_steps_taken(), 3);
  EXPECT_EQ(queens_step_back(), Done);
  EXPECT_EQ(queens_steps_taken(), 2);
  EXPECT_EQ(queens_steps_ahead(), 1);
  EXPECT_NE(Queens(), third);
  queens_run_one_step();
  EXPECT_EQ(queens_steps_taken(), 3);
  EXPECT_EQ(queens_steps_ahead(), 0);
  EXPECT_EQ(Queens(), third);
}

// What the page's worker does with a question: its own game opens the
// text and answers the hint's kind and square.
struct Answer {
  int kind;
  int square;
  friend bool operator==(const Answer&, const Answer&) = default;
};
Answer HintFor(const std::string& question) {
  EXPECT_EQ(Open(question), 1) << question;
  const int kind = queens_hint(0);
  return {kind, queens_hint_square()};
}

TEST_F(AdapterTest, AHintFoundElsewhereIsShownAsTheGamesOwn) {
  // Each row: the board as presses (a second press on a square takes its
  // queen up, which changes the queens' order), the tries allowed, what the
  // hint says and whether it marks a queen to take up.
  const struct {
    const char* name;
    int side;
    std::vector<const char*> presses;
    double tries;
    int message;
    int takesUp;
  } rows[] = {
      {"one queen short of the fewest", 8, {"a8", "c7", "e6", "b5"}, -1, HintPutDown, 0},
      {"a queen taken up in between", 8, {"b1", "a8", "c7", "b1", "e6", "b5"}, -1, HintPutDown, 0},
      {"no covering with the fewest keeps these", 5, {"a5", "c4"}, -1, HintTakeUp, 1},
      {"the same queens put down the other way", 5, {"c4", "a5"}, -1, HintTakeUp, 1},
      {"covered", 5, {"a5", "d4", "c2"}, -1, AllCovered, 0},
      {"not known within the tries", 12, {"a1", "c2"}, 10, HintUnknown, 0},
  };
  for (const auto& row : rows) {
    queens_set_board_side(row.side);
    for (const char* square : row.presses) queens_press(Index(square));
    const std::string board = queens_position_text();
    queens_set_hint_tries(row.tries);
    // The game's own answer, on the page's board.
    const Answer own{queens_hint(0), queens_hint_square()};
    const std::string question = queens_hint_question();
    // The worker's, from the text alone.
    const Answer elsewhere = HintFor(question);
    EXPECT_EQ(elsewhere, own) << row.name << ": " << question;
    // Back on the page's board, the answer shown.
    while (queens_position_text() != board && queens_undo() == Done) {
    }
    ASSERT_EQ(queens_position_text(), board) << row.name;
    ASSERT_NE(queens_hint_question(), nullptr) << row.name;
    const int said = queens_messages_said();
    EXPECT_EQ(queens_show_hint(elsewhere.kind, elsewhere.square), 1) << row.name;
    EXPECT_EQ(queens_message(), row.message) << row.name;
    EXPECT_EQ(queens_messages_said(), said + 1) << row.name << ": the hint is news";
    EXPECT_EQ(queens_hint_square(), own.square) << row.name;
    EXPECT_EQ(queens_hint_takes_up(), row.takesUp) << row.name;
    if (row.message == HintTakeUp) {
      EXPECT_EQ(queens_hint_fewest(), 3) << row.name;
    }
    EXPECT_EQ(queens_show_hint(elsewhere.kind, elsewhere.square), 0) << row.name << ": answered twice";
    queens_set_hint_tries(-1);
    queens_reset();
  }
}

TEST_F(AdapterTest, AnAnswerToABoardThatChangedIsDropped) {
  // Each row: what the player does between the question and its answer,
  // and whether the answer is still shown.
  const struct {
    const char* name;
    void (*meanwhile)();
    int shown;
  } rows[] = {
      {"nothing", [] {}, 1},
      {"a refused press (the board stays)", [] { queens_press(Index("b8")); }, 1},
      {"a queen put down", [] { queens_press(Index("b1")); }, 0},
      {"a queen taken up and put down again",
       [] {
         queens_press(Index("c7"));
         queens_press(Index("c7"));
       },
       0},
      {"undo", [] { queens_undo(); }, 0},
      {"reset", [] { queens_reset(); }, 0},
      {"another side", [] { queens_set_board_side(9); }, 0},
      {"a position opened", [] { Open("8×8: a8 c7"); }, 0},
      {"solve mode", [] { queens_choose_mode(1); }, 0},
  };
  for (const auto& row : rows) {
    queens_choose_mode(0);
    queens_set_board_side(8);
    queens_reset();
    queens_press(Index("a8"));
    queens_press(Index("c7"));
    const std::string question = queens_hint_question();
    row.meanwhile();
    const int message = queens_message(), said = queens_messages_said();
    // The answer the worker gives: e6, a queen there on the board asked about.
    EXPECT_EQ(queens_show_hint(0, Index("e6")), row.shown) << row.name;
    if (row.shown == 1) {
      EXPECT_EQ(queens_message(), HintPutDown) << row.name;
      EXPECT_EQ(queens_hint_square(), Index("e6")) << row.name;
    } else {
      EXPECT_EQ(queens_message(), message) << row.name << ": something was said";
      EXPECT_EQ(queens_messages_said(), said) << row.name;
      EXPECT_EQ(queens_hint_square(), -1) << row.name;
    }
  }
  EXPECT_EQ(queens_hint_question(), nullptr) << "in solve mode";
}

TEST_F(AdapterTest, TheFewestFollowTheBoardsSide) {
  // Each row: a side and the fewest queens that cover it.
  const int rows[][2] = {{1, 1}, {4, 3}, {8, 5}, {11, 5}, {12, 7}, {26, 14}};
  for (const auto& row : rows) {
    queens_set_board_side(row[0]);
    EXPECT_EQ(queens_fewest_covering(), row[1]) << row[0] << " x " << row[0];
  }
}

TEST_F(AdapterTest, AHintShownStaysUntilTheBoardChanges) {
  queens_press(Index("a8"));
  queens_press(Index("c7"));
  ASSERT_NE(queens_hint_question(), nullptr);
  ASSERT_EQ(queens_show_hint(0, Index("e6")), 1);
  // An answer that does not fit the board is none: a queen to put down on
  // a covered square, one to take up where none stands, a covered board.
  for (const Answer& unfit : {Answer{0, Index("b8")}, Answer{1, Index("e6")}, Answer{2, -1}, Answer{0, 64}, Answer{7, 0}}) {
    ASSERT_NE(queens_hint_question(), nullptr);
    EXPECT_EQ(queens_show_hint(unfit.kind, unfit.square), 0) << unfit.kind << " " << unfit.square;
  }
  EXPECT_EQ(queens_hint_square(), Index("e6")) << "the hint shown stays";
  queens_press(Index("b8"));  // refused: the board stays
  EXPECT_EQ(queens_message(), 5);
  EXPECT_EQ(queens_hint_square(), Index("e6"));
  queens_press(Index("e6"));
  EXPECT_EQ(queens_hint_square(), -1);
  EXPECT_EQ(queens_message(), Blank);
}

}  // namespace
