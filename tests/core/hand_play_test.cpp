// Play by hand: what a click does to the board and to a search in progress.
#include <gtest/gtest.h>

#include "core/hand_play.h"
#include "core/solver.h"
#include "tests/core/board_picture.h"

namespace {

// Drives PlayByHand on small boards and compares its result with what the board then holds. One
// test follows a single queen from placing, through refused clicks, to removal; the other sets a
// search state directly and checks how a removal or a refusal alters it.
TEST(HandPlay, PutsDownTakesUpAndRefusesCoveredSquares) {
  Puzzle p;
  p.ClearBoard(1);
  EXPECT_EQ(PlayByHand(p, 1, 1), HandPlay::Placed);
  const std::string one = BoardPicture(p);
  EXPECT_EQ(PlayByHand(p, 8, 8), HandPlay::Refused) << "on the queen's diagonal";
  EXPECT_EQ(PlayByHand(p, 0, 3), HandPlay::Refused);
  EXPECT_EQ(PlayByHand(p, 9, 9), HandPlay::Refused);
  EXPECT_EQ(BoardPicture(p), one);
  EXPECT_EQ(PlayByHand(p, 1, 1), HandPlay::Removed);
  EXPECT_EQ(p.queenCount(), 0);
}

TEST(HandPlay, AChangeEndsASearchInProgressAndARefusalDoesNot) {
  struct Row {
    SearchState before;
    bool change;
    SearchState after;
  } rows[] = {
      {stPaused, true, stFresh},    {stSolved, true, stFresh},  {stFresh, true, stFresh},
      {stExhausted, true, stExhausted},  // an exhausted search waits for a reset either way
      {stPaused, false, stPaused},  {stSolved, false, stSolved},
  };
  for (const Row& row : rows) {
    Puzzle p;
    p.ClearBoard(5);
    // Neither queen covers the other, while (2, 2) lies on the diagonal of (1, 1) and in the row
    // of (3, 2), so clicking there must be refused.
    PlaceAll(p, {{1, 1}, {3, 2}});
    p.searchState = row.before;
    const HandPlay result = row.change ? PlayByHand(p, 3, 2) : PlayByHand(p, 2, 2);
    EXPECT_EQ(result, row.change ? HandPlay::Removed : HandPlay::Refused);
    EXPECT_EQ(p.searchState, row.after) << int(row.before);
  }
}

}  // namespace
