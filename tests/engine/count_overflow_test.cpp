// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Counts past 2^64 - 1 are an error that names the board, never a wrapped
// number: tallies summed, and the search's own sums into a tally that is
// made to stand just below the top.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/covering_tally.h"
#include "engine/search_tasks.h"

namespace {

constexpr uint64_t Top = std::numeric_limits<uint64_t>::max();

// The message of the overflow error coverings() throws, or "" when it does not.
std::string OverflowMessage(const CoveringTally& tally) {
  try {
    (void)tally.coverings();
  } catch (const std::overflow_error& e) {
    return e.what();
  }
  return "";
}

TEST(CountOverflow, SummedTalliesPastTheTopAreAnErrorNamingTheBoard) {
  CoveringTally nearTop(21), more(21);
  nearTop.weighted[11] = Top - 100;
  more.weighted[11] = 101;
  CoveringTally sum = nearTop;
  sum += more;
  EXPECT_TRUE(sum.overflowed);
  EXPECT_EQ(OverflowMessage(sum), "the coverings of the 21 by 21 board are too many to count: a weighted sum passed 2^64 - 1");
  EXPECT_THROW(sum.checkWhole(), std::overflow_error);
  // Once wrong, a sum stays refused, whatever is added after.
  sum += CoveringTally(21);
  EXPECT_THROW(sum.checkWhole(), std::overflow_error);
  CoveringTally later(21);
  later += sum;
  EXPECT_TRUE(later.overflowed) << "an overflowed part makes the whole overflowed";
}

TEST(CountOverflow, SumsUpToTheTopAreExact) {
  struct Row {
    const char* name;
    uint64_t have, add, count;
    bool overflows;
  } rows[] = {
      {"to the top exactly", Top - 840, 840, 1, false},
      {"one past the top", Top - 839, 840, 1, true},
      {"a product past the top", 0, CoveringTally::Scale, Top / CoveringTally::Scale + 1, true},
      {"a product just below it", 0, CoveringTally::Scale, Top / CoveringTally::Scale, false},
  };
  for (const Row& row : rows) {
    CoveringTally tally(8);
    tally.weighted[5] = row.have;
    tally.add(5, row.count, row.add);
    EXPECT_EQ(tally.overflowed, row.overflows) << row.name;
    if (!row.overflows) {
      EXPECT_EQ(tally.weighted[5], row.have + row.count * row.add) << row.name;
    }
  }
  CoveringTally distinct(8);
  distinct.distinctWeighted[5] = Top;
  distinct.addDistinct(5, 1);
  EXPECT_TRUE(distinct.overflowed) << "distinct sums are checked too";
}

// Every way the search adds coverings to a tally (one at a leaf, the last
// queen's squares at once, the leftovers in bulk, a few squares as sets, with
// classes up to symmetry) meets a tally standing just below the top.
TEST(CountOverflow, TheSearchsOwnSumsAreChecked) {
  struct Row {
    const char* name;
    int side, maxQueens;
    bool symmetry, distinct, listing;
  } rows[] = {
      {"every covering, in bulk", 9, 0, true, false, false},
      {"under a queen limit", 10, 5, true, false, false},
      {"with classes", 7, 0, true, true, false},
      {"one by one, listed", 6, 0, false, false, true},
  };
  for (const Row& row : rows) {
    SearchSettings settings;
    settings.side = row.side;
    settings.maxQueens = row.maxQueens;
    settings.symmetry = row.symmetry;
    settings.distinct = row.distinct;
    const SearchTasks search(settings);
    CoveringTally tally(row.side);
    for (uint64_t& sum : tally.weighted) sum = Top - 1;
    for (uint64_t& sum : tally.distinctWeighted) sum = row.distinct ? Top - 1 : 0;
    const CoveringSink sink = [](const std::vector<int>&) {};
    for (size_t task = 0; task < search.taskCount(); ++task) search.runTask(task, tally, row.listing ? sink : CoveringSink{});
    EXPECT_TRUE(tally.overflowed) << row.name;
    EXPECT_NE(OverflowMessage(tally), "") << row.name;
  }
}

}  // namespace
