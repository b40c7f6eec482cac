// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The core as the web page builds it, without threads: asked for helpers,
// the cut's finder starts none, and the search still goes down where the
// threaded one does (the cut tests run in this build too).
#include <gtest/gtest.h>

#include <filesystem>

#include "core/cover_search.h"
#include "core/first_match.h"

namespace {

// The threads this process runs now, as Linux lists them.
int ThreadsRunning() {
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST(NoThreads, TheFinderStartsNoThreadWhateverItIsAskedFor) {
  ASSERT_EQ(FirstMatchFinder::DefaultHelpers(), 0);
  const int before = ThreadsRunning();
  FirstMatchFinder finder(7);
  EXPECT_EQ(finder.helpers(), 0);
  EXPECT_EQ(finder.find(5, [](int item) { return item == 3; }), 3);
  EXPECT_EQ(ThreadsRunning(), before);
}

TEST(NoThreads, ALargeBoardsCutSearchAskedForHelpersRunsOnTheCallersThread) {
  // 14 x 14 with 8 queens: the cut's scans go to the finder (from 10 x 10, four queens left).
  Board board(14);
  CoverSearch search(board);
  search.setHelpers(3);
  search.restart(8);
  search.setCut(true);
  const int before = ThreadsRunning();
  search.runSteps(200);
  EXPECT_EQ(ThreadsRunning(), before);
  EXPECT_GT(search.stepsTaken(), 0);
}

}  // namespace
