// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A position as text: the line written, and texts read back, good and bad.
#include "core/position_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using Kind = PositionTextError::Kind;

// The queens' chess names read, or the error, as one string for a table.
std::string Read(const std::string& text, int side = 8) {
  const auto read = ReadPositionText(text, side);
  if (const auto* error = std::get_if<PositionTextError>(&read)) {
    static const char* names[] = {"empty", "lines", "side", "not-a-square", "twice", "row", "column", "diagonal"};
    std::string s = std::string("error ") + names[static_cast<int>(error->kind)];
    if (!error->first.empty()) s += " " + error->first;
    if (!error->second.empty()) s += " " + error->second;
    if (error->side != 0) s += " on " + std::to_string(error->side);
    return s;
  }
  return PositionText(std::get<BoardPosition>(read));
}

TEST(PositionText, WritesTheSideAndTheQueensInTheOrderTheyWentDown) {
  BoardPosition position{8, {Square::at(0, 0), Square::at(2, 1), Square::at(4, 2), Square::at(1, 3), Square::at(3, 4)}};
  EXPECT_EQ(PositionText(position), "8×8: a8 c7 e6 b5 d4");
  EXPECT_EQ(PositionText(BoardPosition{11, {}}), "11×11:");
  EXPECT_EQ(PositionText(BoardPosition{26, {Square::at(25, 25, 26)}}), "26×26: z1");
}

TEST(PositionText, ReadsGoodTextsAndRefusesBadOnesWithTheirReason) {
  const struct {
    const char* name;
    std::string text;
    int side;
    std::string expected;
  } rows[] = {
      {"its own line", "8×8: a8 c7 e6 b5 d4", 8, "8×8: a8 c7 e6 b5 d4"},
      {"on another board", "5×5: a1 d2 c4", 8, "5×5: a1 d2 c4"},
      {"x for ×", "8x8: a8 c7", 11, "8×8: a8 c7"},
      {"an empty board", "10×10:", 8, "10×10:"},
      {"a list line, the board's side", "a1 d2 c4", 5, "5×5: a1 d2 c4"},
      {"a list line of pairs", "(1,1) (3,2) (5,3) (2,4) (4,5)", 8, "8×8: a8 c7 e6 b5 d4"},
      {"pairs with spaces", "( 1, 1 ),(3 ,2)", 8, "8×8: a8 c7"},
      {"commas and a new line at the end", "a8, c7, e6\n", 8, "8×8: a8 c7 e6"},
      {"a side without a colon", "8×8 a8", 8, "8×8: a8"},
      {"nothing", "  \n ", 8, "error empty"},
      {"several lines", "a1 d2 c4\na1 d3 b4", 5, "error lines"},
      {"side too large", "27×27: a1", 8, "error side 27×27"},
      {"side 0", "0×0: a1", 8, "error side 0×0"},
      {"a side not square", "8×9: a1", 8, "error side 8×9"},
      {"a long side", "123456789×123456789: a1", 8, "error side 123456789×1…"},
      {"a file past the board", "z9", 8, "error not-a-square z9 on 8"},
      {"a rank past the board", "8×8: a9", 8, "error not-a-square a9 on 8"},
      {"rank 0", "a0", 8, "error not-a-square a0 on 8"},
      {"a capital", "A1", 8, "error not-a-square A1 on 8"},
      {"a pair off the board", "(9,1)", 8, "error not-a-square (9,1) on 8"},
      {"a pair unclosed", "(1,1", 8, "error not-a-square (1,1 on 8"},
      {"a word", "hello", 8, "error not-a-square hello on 8"},
      {"a long word, cut", "abcdefghijklmnopq", 8, "error not-a-square abcdefghijkl… on 8"},
      {"named twice", "a1 a1", 8, "error twice a1 on 8"},
      {"one diagonal", "b5 d7", 8, "error diagonal b5 d7 on 8"},
      {"the other diagonal", "a8 h1", 8, "error diagonal a8 h1 on 8"},
      {"one row", "a1 h1", 8, "error row a1 h1 on 8"},
      {"one column", "c1 c5", 8, "error column c1 c5 on 8"},
  };
  for (const auto& row : rows) EXPECT_EQ(Read(row.text, row.side), row.expected) << row.name << ": " << row.text;
}

TEST(PositionText, EveryLineWrittenIsReadBackAsThePosition) {
  // Queens on every board side, one a row where the squares allow.
  for (int side = MinSide; side <= MaxSide; ++side) {
    Board board(side);
    for (int index = board.firstFreeIndexFrom(0); index >= 0; index = board.firstFreeIndexFrom(index + 3))
      board.placeQueen(board.square(index));
    const BoardPosition position = PositionOf(board);
    const auto read = ReadPositionText(PositionText(position), 8);
    ASSERT_TRUE(std::holds_alternative<BoardPosition>(read)) << PositionText(position);
    EXPECT_EQ(std::get<BoardPosition>(read), position) << PositionText(position);
  }
}

}  // namespace
