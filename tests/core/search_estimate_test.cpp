// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The estimate of the steps a search has ahead, against the steps it then
// takes, on searches small enough to run to their end.
#include "core/search_estimate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SearchEstimate, IsWithinAFactorOfThreeOfTheStepsLeft) {
  struct Row {
    int side, queens;
    bool cut;
    // The cut search proves the fewest queens less one short of covering in
    // a step or two up to 11 × 11: it is measured past the coverings with
    // one queen more there.
  } rows[] = {{8, 4, false}, {8, 5, true}, {10, 6, true}, {11, 6, true}, {12, 7, true}, {9, 4, false}};
  for (const Row& row : rows) {
    // The steps of the whole search, run once to its end past every covering.
    Board board(row.side);
    CoverSearch search(board);
    search.restart(row.queens);
    search.setCut(row.cut);
    while (search.state() != CoverSearch::State::Exhausted) search.runSteps(1 << 20);
    const long long total = search.stepsTaken();
    ASSERT_GT(total, 1000) << "a search long enough to estimate";
    // Again, asking for the estimate at a tenth, a third and two thirds of the way.
    search.restart(row.queens);
    SearchEstimate estimate(7);
    for (long long at : {total / 10, total / 3, 2 * total / 3}) {
      while (search.stepsTaken() < at) search.runSteps(static_cast<int>(at - search.stepsTaken()));
      SCOPED_TRACE(std::to_string(row.side) + " × " + std::to_string(row.side) + ", " + std::to_string(row.queens) +
                   (row.cut ? " queens, cut" : " queens, plain") + ", after " + std::to_string(at) + " of " +
                   std::to_string(total) + " steps");
      estimate.begin(search);
      for (int i = 0; i < 400; ++i) estimate.probe();
      const double left = static_cast<double>(total - at);
      EXPECT_LT(estimate.stepsLeft(), 3 * left);
      EXPECT_GT(estimate.stepsLeft(), left / 3);
    }
  }
}

TEST(SearchEstimate, SeesNothingAheadOfAnExhaustedSearch) {
  Board board(4);
  CoverSearch search(board);
  search.restart(1);
  while (search.runSlice() > 0 && search.state() == CoverSearch::State::Paused) {
  }
  ASSERT_EQ(search.state(), CoverSearch::State::Exhausted);
  SearchEstimate estimate;
  estimate.begin(search);
  estimate.probe();
  EXPECT_EQ(estimate.stepsLeft(), 0.0);
}

}  // namespace
