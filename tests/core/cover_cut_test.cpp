// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The cut search: the same coverings in the same order as the plain search,
// in fewer steps; and the test behind the cut on boards drawn as pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cover_cut.h"
#include "core/cover_search.h"
#include "tests/core/board_picture.h"

namespace {

struct Enumeration {
  std::vector<std::vector<Pos>> coverings;  // in the order the search meets them
  long long steps = 0;
};

// Every covering a search meets from an empty board until it runs out.
Enumeration EnumerateCoverings(int side, int maxQueens, bool cut) {
  Board board(side);
  CoverSearch search(board);
  search.restart(maxQueens);
  search.setCut(cut);
  Enumeration run;
  while (true) {
    search.runSteps(1 << 20);
    if (search.state() == CoverSearch::State::Solved) run.coverings.push_back(Placed(board));
    if (search.state() == CoverSearch::State::Exhausted) break;
  }
  run.steps = search.stepsTaken();
  return run;
}

TEST(CutSearch, MeetsThePlainSearchsCoveringsInItsOrder) {
  // Up to 9 × 9 with every number of queens; 10 × 10, where the pick of
  // squares with a queen each narrows more often, up to 6.
  for (int side = 1; side <= 10; ++side) {
    for (int queens = 1; queens <= (side < 10 ? side : 6); ++queens) {
      SCOPED_TRACE(std::to_string(side) + " × " + std::to_string(side) + ", at most " + std::to_string(queens) +
                   " queens");
      const Enumeration plain = EnumerateCoverings(side, queens, false);
      const Enumeration cut = EnumerateCoverings(side, queens, true);
      ASSERT_EQ(cut.coverings.size(), plain.coverings.size());
      for (std::size_t i = 0; i < plain.coverings.size(); ++i)
        ASSERT_EQ(ToString(cut.coverings[i]), ToString(plain.coverings[i])) << "covering " << i + 1;
      EXPECT_LE(cut.steps, plain.steps);
    }
  }
}

TEST(CutSearch, TakesFewerStepsWhereItCuts) {
  struct Row {
    int side, queens;
  } rows[] = {{8, 4}, {9, 4}, {10, 5}, {11, 5}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.side) + " × " + std::to_string(row.side) + ", " + std::to_string(row.queens));
    Board plainBoard(row.side), cutBoard(row.side);
    CoverSearch plain(plainBoard), cut(cutBoard);
    plain.restart(row.queens);
    cut.restart(row.queens);
    cut.setCut(true);
    while (plain.runSlice() > 0 && plain.state() == CoverSearch::State::Paused) {
    }
    while (cut.runSlice() > 0 && cut.state() == CoverSearch::State::Paused) {
    }
    ASSERT_EQ(cut.state(), plain.state());
    EXPECT_EQ(Placed(cutBoard), Placed(plainBoard));
    EXPECT_LT(cut.stepsTaken() * 2, plain.stepsTaken()) << "the cut should at least halve the steps";
  }
}

// On large boards helper threads test the cut's next squares at once; the
// search must still go down on the first square that passes, step by step
// as without them, through the first coverings and between them.
TEST(CutSearch, HelperThreadsChangeNoStep) {
  struct Row {
    int side, queens, coverings;
  } rows[] = {{15, 9, 3}, {16, 9, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.side) + " × " + std::to_string(row.side) + ", " + std::to_string(row.queens));
    Board aloneBoard(row.side), helpedBoard(row.side);
    CoverSearch alone(aloneBoard), helped(helpedBoard);
    alone.setHelpers(0);
    helped.setHelpers(3);
    for (CoverSearch* search : {&alone, &helped}) {
      search->restart(row.queens);
      search->setCut(true);
    }
    for (int found = 0; found < row.coverings;) {
      alone.runSteps(1);
      helped.runSteps(1);
      ASSERT_EQ(helped.state(), alone.state()) << "step " << alone.stepsTaken();
      ASSERT_EQ(ToString(Placed(helpedBoard)), ToString(Placed(aloneBoard))) << "step " << alone.stepsTaken();
      if (alone.state() == CoverSearch::State::Solved) ++found;
      ASSERT_NE(alone.state(), CoverSearch::State::Exhausted);
    }
  }
}

// A board from a picture: 'Q' a queen (put down top to bottom, left to right).
Board FromPicture(const std::vector<std::string>& rows) {
  Board board(static_cast<int>(rows.size()));
  for (int row = 0; row < board.side(); ++row)
    for (int column = 0; column < board.side(); ++column)
      if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'Q')
        board.placeQueen(board.squareAt(column, row));
  return board;
}

TEST(CutSearch, MightStillCoverNamesTheBoardsThatCannot) {
  struct Row {
    const char* why;
    std::vector<std::string> picture;
    int fromColumn, fromRow, queensLeft;
    bool might;
  } rows[] = {
      // c1 is uncovered, and no free square from e5 on shares a line with it.
      {"a dead square", {"Q....", ".....", ".....", ".....", "....."}, 1, 0, 4, true},
      {"a dead square", {".Q...", ".....", ".....", ".....", "....."}, 4, 4, 4, false},
      // The empty 4 × 4 board needs 3 queens no two of which share a line.
      {"too few queens", {"....", "....", "....", "...."}, 0, 0, 1, false},
      {"two queens, tried out", {"....", "....", "....", "...."}, 0, 0, 2, false},
      {"enough queens", {"....", "....", "....", "...."}, 0, 0, 3, true},
      // Beside the queen, only the pair on the last square of the third
      // row and the third square of the fourth covers this board from there.
      {"the last pair that fits", {"Q....", ".....", ".....", ".....", "....."}, 4, 2, 2, true},
      {"past the last pair", {"Q....", ".....", ".....", ".....", "....."}, 0, 3, 2, false},
      // One uncovered square left, which is itself free: one queen covers it.
      {"one square left", {"Q..", "..Q", "..."}, 1, 2, 1, true},
      // The same square, but the queens may only go after it.
      {"the last square passed", {"Q..", "..Q", "..."}, 2, 2, 1, true},
      {"a covered board", {"Q...", "..Q.", ".Q..", "...Q"}, 15, 3, 0, true},
  };
  for (const Row& row : rows) {
    const Board board = FromPicture(row.picture);
    SCOPED_TRACE(std::string(row.why) + "\n" + BoardPicture(board));
    EXPECT_EQ(MightStillCover(board, board.squareAt(row.fromColumn, row.fromRow).index(), row.queensLeft), row.might);
  }
}

}  // namespace
