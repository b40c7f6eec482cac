// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The player's history: undo and redo through the positions recorded.
#include "core/board_history.h"

#include <gtest/gtest.h>

namespace {

BoardPosition With(int side, std::initializer_list<int> squares) {
  BoardPosition position{side, {}};
  for (int index : squares) position.queens.push_back(Square::fromIndex(index, side));
  return position;
}

TEST(BoardHistory, UndoAndRedoWalkThePositionsAndANewChangeForgetsWhatRedoHeld) {
  const BoardPosition empty = With(8, {}), one = With(8, {0}), two = With(8, {0, 10}), other = With(5, {3});
  BoardHistory history(empty);
  EXPECT_FALSE(history.undo()) << "nothing before the start";
  history.record(one);
  history.record(one);  // the same again is no change
  history.record(two);
  EXPECT_EQ(history.size(), 3U);
  EXPECT_EQ(history.undo(), one);
  EXPECT_EQ(history.undo(), empty);
  EXPECT_FALSE(history.undo());
  EXPECT_EQ(history.current(), empty);
  EXPECT_EQ(history.redo(), one);
  history.record(other);  // forgets `two`
  EXPECT_FALSE(history.redo());
  EXPECT_EQ(history.undo(), one);
  EXPECT_EQ(history.redo(), other);
}

TEST(BoardHistory, KeepsTheLatestPositionsPastItsSize) {
  BoardHistory history(With(8, {}));
  for (std::size_t i = 0; i < BoardHistory::MostPositions + 5; ++i)
    history.record(With(26, {static_cast<int>(i % 2), static_cast<int>(100 + i % 500)}));
  EXPECT_EQ(history.size(), BoardHistory::MostPositions);
  std::size_t undone = 0;
  while (history.undo()) ++undone;
  EXPECT_EQ(undone, BoardHistory::MostPositions - 1);
  EXPECT_EQ(history.current().side, 26) << "the start was forgotten first";
}

}  // namespace
