// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The hint's list of every covering with the fewest queens against the
// engine's count of them: with each listed covering checked to be one, once
// (in core_tests), the same count means that none is missing.
#include <gtest/gtest.h>

#include "core/every_fewest_covering.h"
#include "core/fewest_queens.h"
#include "engine/queens_engine.h"

namespace {

uint64_t EngineCount(int side) {
  SearchSettings settings;
  settings.side = side;
  settings.maxQueens = FewestCoveringQueens(side);
  SearchRunOptions run;
  run.threads = 4;
  const auto byQueens = RunSearchTasks(SearchTasks(settings), run).coverings();
  return byQueens ? (*byQueens)[static_cast<std::size_t>(settings.maxQueens)] : 0;
}

TEST(EveryFewestCovering, HoldsAsManyAsTheEngineCountsOnSixteenAndSeventeen) {
  for (int side : {16, 17}) EXPECT_EQ(EveryFewestCovering(side).size(), EngineCount(side)) << side << "×" << side;
}

// 18 × 18 takes the engine many times longer than 17 × 17: not under the
// sanitizers.
TEST(EveryFewestCovering, HoldsAsManyAsTheEngineCountsOnEighteen) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "too slow under the sanitizers";
#else
  EXPECT_EQ(EveryFewestCovering(18).size(), EngineCount(18));
#endif
}

}  // namespace
