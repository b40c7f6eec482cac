// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The tally's own rules: its counts once whole, and the cut to the fewest.
#include <gtest/gtest.h>

#include "engine/queens_engine.h"

namespace {

constexpr uint64_t S = CoveringTally::Scale;

TEST(CoveringTally, KeepsOnlyTheFewestNumberWithACovering) {
  struct Row {
    const char* name;
    std::vector<uint64_t> weighted;
    int fewest;
    std::vector<uint64_t> kept;
  } rows[] = {
      {"none", {0, 0, 0, 0}, 0, {0, 0, 0, 0}},
      {"the first number", {0, 2 * S, 3 * S, 4 * S}, 1, {0, 2 * S, 0, 0}},
      {"a number between", {0, 0, S / 2, S}, 2, {0, 0, S / 2, 0}},
      {"the last number", {0, 0, 0, 5 * S}, 3, {0, 0, 0, 5 * S}},
  };
  for (const Row& row : rows) {
    CoveringTally tally(3);
    tally.weighted = row.weighted;
    tally.distinctWeighted = row.weighted;
    EXPECT_EQ(tally.keepFewest(), row.fewest) << row.name;
    EXPECT_EQ(tally.weighted, row.kept) << row.name;
    EXPECT_EQ(tally.distinctWeighted, row.kept) << row.name << ": the classes are cut as the coverings are";
  }
}

TEST(CoveringTally, CountsAreTheWholeNumbersTheFewestAndTheTotals) {
  CoveringTally tally(4);
  tally.add(3, 2, S);
  tally.add(4, 5, S);
  tally.addDistinct(3, CoveringTally::DistinctScale);
  tally.addDistinct(4, 2 * CoveringTally::DistinctScale);
  const std::optional<CoveringCounts> counts = tally.counts();
  ASSERT_TRUE(counts);
  EXPECT_EQ(counts->coverings, (std::vector<uint64_t>{0, 0, 0, 2, 5}));
  EXPECT_EQ(counts->distinct, (std::vector<uint64_t>{0, 0, 0, 1, 2}));
  EXPECT_EQ(counts->fewest, 3);
  EXPECT_EQ(counts->total, 7u);
  EXPECT_EQ(counts->distinctTotal, 3u);
  tally.add(2, 1, S / 2);  // half a covering: a part of a search, not a whole one
  EXPECT_FALSE(tally.counts());
}

}  // namespace
