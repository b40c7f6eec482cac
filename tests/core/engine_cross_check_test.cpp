// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's search against the engine on every side up to 9.
//
// What the window's search reports, run to exhaustion with at most K queens:
// it puts queens only on free squares, so every board it meets holds
// independent queens (no two on one line), and it stops on the first covered
// board it meets, so it never puts a queen beside a covering; continuing
// from a covering with fewer than K queens finds no free square and
// backtracks. A set of independent queens that covers the board holds no
// smaller covering (each queen's own square is covered by no other queen), so
// every such set with at most K queens is met in reading order and reported
// once. Hence: the window's coverings with j queens are the engine's
// coverings with j queens, for every j up to K, and none with more.
// On 8×8 this gives the published 728, 728 + 6912, 10096 and 10188 for K = 5..8.
#include <gtest/gtest.h>

#include <vector>

#include "core/cover_search.h"
#include "core/fewest_queens.h"
#include "engine/queens_engine.h"

namespace {

// Coverings by number of queens, as the window's search reports them.
std::vector<uint64_t> WindowCoverings(int side, int maxQueens) {
  Board board(side);
  CoverSearch search(board);
  search.restart(maxQueens);
  std::vector<uint64_t> byQueens(static_cast<size_t>(side + 1));
  while (true) {
    search.runSlice();
    if (search.state() == CoverSearch::State::Exhausted) break;
    if (search.state() != CoverSearch::State::Solved) continue;
    EXPECT_TRUE(board.isCovered());
    ++byQueens[static_cast<size_t>(board.queenCount())];
  }
  return byQueens;
}

std::vector<uint64_t> EngineCoverings(int side) {
  SearchSettings settings;
  settings.side = side;
  SearchRunOptions run;
  run.threads = 1;
  const auto counts = RunSearchTasks(SearchTasks(settings), run).coverings();
  if (!counts) return {};
  std::vector<uint64_t> byQueens = *counts;
  byQueens.resize(static_cast<size_t>(side + 1));
  return byQueens;
}

TEST(WindowSearchOnEverySide, FindsExactlyTheEnginesCoveringsWithAtMostKQueens) {
  for (int side = 1; side <= 9; ++side) {
    const std::vector<uint64_t> engine = EngineCoverings(side);
    ASSERT_EQ(engine.size(), static_cast<size_t>(side + 1)) << side << "×" << side;
    for (int maxQueens = 1; maxQueens <= side; ++maxQueens) {
      std::vector<uint64_t> expected = engine;
      for (int j = maxQueens + 1; j <= side; ++j) expected[static_cast<size_t>(j)] = 0;
      EXPECT_EQ(WindowCoverings(side, maxQueens), expected) << side << "×" << side << ", at most " << maxQueens << " queens";
    }
  }
}

// The window's table of the fewest queens against the engine, for the sides
// it finds in well under a second (15 × 15 and up take seconds).
TEST(FewestCoveringQueens, IsWhatTheEngineFinds) {
  for (int side = 1; side <= 14; ++side) {
    SearchSettings settings;
    settings.side = side;
    SearchRunOptions run;
    run.threads = 1;
    EXPECT_EQ(FewestCoveringQueens(side), FindFewest(settings, run).queens) << side << "×" << side;
  }
  EXPECT_EQ(FewestCoveringQueens(0), 0) << "no board of side 0";
  EXPECT_EQ(FewestCoveringQueens(27), 0) << "no board past 26 × 26";
}

// 15 × 15 and 16 × 16 take the engine seconds on four threads; the sides
// past them are the published values alone.
TEST(FewestCoveringQueens, IsWhatTheEngineFindsOnFifteenAndSixteen) {
  for (int side : {15, 16}) {
    SearchSettings settings;
    settings.side = side;
    SearchRunOptions run;
    run.threads = 4;
    EXPECT_EQ(FewestCoveringQueens(side), FindFewest(settings, run).queens) << side << "×" << side;
  }
}

}  // namespace
