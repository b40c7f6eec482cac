// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The first item that passes, found with helper threads: always the one a
// test of each item in turn finds, and never a test of an item not asked for.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <vector>

#include "core/first_match.h"

namespace {

// The first index in passes that holds, as a loop would find it.
int FirstInTurn(const std::vector<bool>& passes) {
  for (std::size_t i = 0; i < passes.size(); ++i)
    if (passes[i]) return static_cast<int>(i);
  return -1;
}

TEST(FirstMatchFinder, FindsTheFirstThatPassesWithAnyNumberOfHelpers) {
  struct Row {
    std::string passes;  // '+' an item that passes
  } rows[] = {{""}, {"-"}, {"+"}, {"--------"}, {"+-------"}, {"-------+"}, {"---+--+-+"}, {"-+++++++++++"},
              {std::string(60, '-') + "+" + std::string(40, '-') + "+"}};
  for (const int helpers : {0, 1, 3}) {
    FirstMatchFinder finder(helpers);
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(helpers) + " helpers, items " + row.passes);
      std::vector<bool> passes;
      for (const char c : row.passes) passes.push_back(c == '+');
      std::atomic<int> outside{0};
      const int first = finder.find(static_cast<int>(passes.size()), [&](int item) {
        if (item < 0 || item >= static_cast<int>(passes.size())) {
          ++outside;
          return false;
        }
        return static_cast<bool>(passes[static_cast<std::size_t>(item)]);
      });
      EXPECT_EQ(first, FirstInTurn(passes));
      EXPECT_EQ(outside.load(), 0) << "a test of an item past the row";
    }
  }
}

// Many finds one after another, as a search makes them, with tests that take
// a while and pass at random: a helper still at work on the last find, or
// one that writes its answer late, would show as a later item found.
TEST(FirstMatchFinder, ManyFindsInARowEachGiveTheFirst) {
  FirstMatchFinder finder(3);
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    const auto count = static_cast<int>(random() % 40);
    std::vector<bool> passes(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < passes.size(); ++i) passes[i] = random() % 16 == 0;
    std::vector<std::atomic<int>> tested(passes.size());
    const int first = finder.find(count, [&](int item) {
      ++tested[static_cast<std::size_t>(item)];
      // Work of varying length, so that the helpers finish out of order.
      volatile unsigned spin = 0;
      for (int i = 0; i < (item * 37) % 500; ++i) spin = spin + 1;
      return static_cast<bool>(passes[static_cast<std::size_t>(item)]);
    });
    ASSERT_EQ(first, FirstInTurn(passes)) << "round " << round;
    const int upTo = first < 0 ? count : first + 1;
    for (int i = 0; i < upTo; ++i) ASSERT_EQ(tested[static_cast<std::size_t>(i)].load(), 1) << "item " << i;
  }
}

}  // namespace
