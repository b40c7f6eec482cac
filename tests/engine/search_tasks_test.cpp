// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine against a plain reference search, the published
// sequences, and itself: split into parts, on threads, listing, stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/search_run.h"
#include "engine/search_tasks.h"
#include "engine/internal/invariant_coverings.h"
#include "tests/engine/reference_covers.h"

namespace {

CoveringTally Search(const SearchSettings& settings, int threads = 1, int part = 1, int parts = 1) {
  SearchRunOptions options;
  options.threads = threads;
  options.part = part;
  options.parts = parts;
  return RunSearchTasks(SearchTasks(settings), options);
}

std::vector<uint64_t> Coverings(const CoveringTally& tally) {
  const auto c = tally.coverings();
  EXPECT_TRUE(c.has_value()) << "a whole search adds up to whole coverings";
  return c.value_or(std::vector<uint64_t>{});
}

SearchSettings Board(int side, bool symmetry = true, int maxQueens = 0) {
  SearchSettings s;
  s.side = side;
  s.symmetry = symmetry;
  s.maxQueens = maxQueens;
  return s;
}

TEST(SearchTasks, CountsMatchThePlainReferenceSearch) {
  for (int n = 1; n <= 7; ++n) {
    const ReferenceCovers reference(n);
    for (bool symmetry : {false, true}) {
      EXPECT_EQ(Coverings(Search(Board(n, symmetry))), reference.bySize()) << n << "x" << n << " symmetry " << symmetry;
      // A queen limit keeps the smaller coverings and drops the rest.
      for (int limit = 1; limit < n; ++limit) {
        std::vector<uint64_t> limited = reference.bySize();
        for (int k = limit + 1; k <= n; ++k) limited[static_cast<size_t>(k)] = 0;
        EXPECT_EQ(Coverings(Search(Board(n, symmetry, limit))), limited) << n << "x" << n << " at most " << limit;
      }
    }
  }
}

// Past the reference's reach: a limited search against the whole count cut short.
TEST(SearchTasks, QueenLimitKeepsTheSmallerCoverings) {
  for (int n = 8; n <= 10; ++n) {
    const std::vector<uint64_t> all = Coverings(Search(Board(n)));
    for (int limit = n / 2; limit < n; ++limit) {
      std::vector<uint64_t> limited = all;
      for (int k = limit + 1; k <= n; ++k) limited[static_cast<size_t>(k)] = 0;
      EXPECT_EQ(Coverings(Search(Board(n, true, limit))), limited) << n << "x" << n << " at most " << limit;
    }
  }
}

// A search with no queen limit never bounds what the queens left can cover,
// so its counts check every bound of the limited searches, --min's among
// them: at the fewest and a few above, with symmetry and (eight times
// slower, to 12 by 12) without.
TEST(SearchTasks, LimitedAndFewestCountsMatchTheUnlimitedCount) {
  for (int n = 1; n <= 13; ++n) {
    for (bool symmetry : {true, false}) {
      if (!symmetry && n > 12) continue;
      const std::vector<uint64_t> all = Coverings(Search(Board(n, symmetry)));
      const auto first = std::find_if(all.begin(), all.end(), [](uint64_t c) { return c > 0; });
      ASSERT_NE(first, all.end()) << n << "x" << n;
      const int fewest = static_cast<int>(first - all.begin());
      SearchRunOptions options;
      options.threads = 2;
      const FewestResult found = FindFewest(Board(n, symmetry), options);
      EXPECT_EQ(found.queens, fewest) << n << "x" << n << " symmetry " << symmetry;
      EXPECT_EQ(found.tally.weighted[static_cast<size_t>(fewest)], all[static_cast<size_t>(fewest)] * CoveringTally::Scale)
          << n << "x" << n << " symmetry " << symmetry;
      for (int limit = fewest; limit < std::min(n, fewest + 4); ++limit) {
        std::vector<uint64_t> limited = all;
        for (int k = limit + 1; k <= n; ++k) limited[static_cast<size_t>(k)] = 0;
        EXPECT_EQ(Coverings(Search(Board(n, symmetry, limit), 2)), limited)
            << n << "x" << n << " at most " << limit << " symmetry " << symmetry;
      }
    }
  }
}

TEST(SearchTasks, DistinctCountsMatchABruteForceSymmetryCount) {
  for (int n = 1; n <= 7; ++n) {
    SearchSettings s = Board(n);
    s.distinct = true;
    const auto distinct = Search(s).distinctCoverings();
    ASSERT_TRUE(distinct.has_value()) << n;
    EXPECT_EQ(*distinct, ReferenceCovers(n).distinctBySize()) << n << "x" << n;
  }
}

// The coverings each symmetry keeps, which give the classes by Burnside's
// lemma, against the reference's coverings mapped square by square.
TEST(InvariantCoverings, MatchTheReferenceCoveringsEachSymmetryKeeps) {
  for (int n = 1; n <= 7; ++n) {
    const ReferenceCovers reference(n);
    const BoardSymmetry symmetry(n);
    for (int g = 1; g < BoardSymmetry::Count; ++g) {
      for (int limit : {0, (n + 1) / 2}) {
        std::vector<uint64_t> expected(static_cast<size_t>(n + 1));
        for (const std::vector<int>& covering : reference.coverings) {
          if (limit > 0 && static_cast<int>(covering.size()) > limit) continue;
          std::vector<int> image;
          for (int square : covering) image.push_back(symmetry.image(g, square));
          std::sort(image.begin(), image.end());
          if (image == covering) ++expected[covering.size()];
        }
        EXPECT_EQ(CountInvariantCoverings(n, g, limit, nullptr), expected)
            << n << "x" << n << ", symmetry " << g << ", at most " << limit;
      }
    }
  }
}

TEST(SearchTasks, TotalsMatchThePublishedSequence) {
  // A146303: coverings by non-attacking queens, any number of them.
  const uint64_t published[] = {1, 4, 9, 18, 58, 348, 1862, 10188, 57600, 376692, 2640422, 19469324};
  for (int n = 1; n <= 12; ++n)
    EXPECT_EQ(Total(Coverings(Search(Board(n), 2))), published[n - 1]) << n << "x" << n;
}

TEST(SearchTasks, FewestQueensMatchThePublishedSequences) {
  // A075324, the fewest queens; A002568, coverings with that many; A002567, up to symmetry.
  struct Row {
    int fewest;
    uint64_t coverings, distinct;
  } rows[] = {{1, 1, 1}, {1, 4, 1},  {1, 1, 1},   {3, 16, 2}, {3, 16, 2}, {4, 120, 17},
              {4, 8, 1}, {5, 728, 91}, {5, 92, 16}, {5, 8, 1},  {5, 2, 1},  {7, 840, 105}};
  for (int n = 1; n <= 12; ++n) {
    SearchSettings s = Board(n);
    s.distinct = true;
    SearchRunOptions options;
    options.threads = 2;
    const FewestResult r = FindFewest(s, options);
    const Row& row = rows[n - 1];
    EXPECT_EQ(r.queens, row.fewest) << n << "x" << n;
    ASSERT_GE(r.queens, FewestQueensLowerBound(n)) << n;
    EXPECT_EQ(r.tally.weighted[static_cast<size_t>(r.queens)], row.coverings * CoveringTally::Scale) << n << "x" << n;
    EXPECT_EQ(r.tally.distinctWeighted[static_cast<size_t>(r.queens)], row.distinct * CoveringTally::DistinctScale)
        << n << "x" << n;
  }
}

TEST(SearchTasks, PartsAddUpToTheWhole) {
  for (bool symmetry : {true, false}) {
    SearchSettings board = Board(9, symmetry);
    board.distinct = true;
    const CoveringTally whole = Search(board);
    for (int parts : {2, 3, 7}) {
      CoveringTally sum(9);
      for (int part = 1; part <= parts; ++part) sum += Search(board, 1, part, parts);
      EXPECT_EQ(sum.weighted, whole.weighted) << parts << " parts, symmetry " << symmetry;
      EXPECT_EQ(sum.distinctWeighted, whole.distinctWeighted) << parts << " parts, symmetry " << symmetry;
    }
  }
}

TEST(SearchTasks, ThreadsFindWhatOneThreadFinds) {
  SearchSettings s = Board(10);
  s.distinct = true;
  const CoveringTally one = Search(s, 1), three = Search(s, 3);
  EXPECT_EQ(three.weighted, one.weighted);
  EXPECT_EQ(three.distinctWeighted, one.distinctWeighted);
  EXPECT_EQ(three.nodes, one.nodes);
}

TEST(SearchTasks, ListsEveryCoveringOnce) {
  const int n = 6;
  const SearchTasks search(Board(n, false));
  std::vector<std::vector<int>> listed;
  SearchRunOptions options;
  options.sink = [&](const std::vector<int>& squares) {
    std::vector<int> sorted = squares;
    std::sort(sorted.begin(), sorted.end());
    listed.push_back(sorted);
  };
  RunSearchTasks(search, options);
  std::sort(listed.begin(), listed.end());
  std::vector<std::vector<int>> expected = ReferenceCovers(n).coverings;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

// The fewest coverings listed through the count with symmetry against every
// covering listed one by one without it: each once, in the order of their
// squares, the tally one for each; and a part of the listing lists its own.
TEST(SearchTasks, ListsTheFewestCoveringsOnceInOrder) {
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(std::to_string(n) + "x" + std::to_string(n));
    std::vector<std::vector<int>> every;
    SearchRunOptions plain;
    plain.sink = [&](const std::vector<int>& squares) {
      std::vector<int> sorted = squares;
      std::sort(sorted.begin(), sorted.end());
      every.push_back(sorted);
    };
    RunSearchTasks(SearchTasks(Board(n, false, n <= 7 ? 0 : FewestQueensLowerBound(n) + 2)), plain);
    size_t fewest = SIZE_MAX;
    for (const auto& c : every) fewest = std::min(fewest, c.size());
    std::vector<std::vector<int>> expected;
    for (const auto& c : every)
      if (c.size() == fewest) expected.push_back(c);
    std::sort(expected.begin(), expected.end());

    std::vector<std::vector<int>> listed;
    SearchRunOptions options;
    options.threads = 3;
    options.sink = [&](const std::vector<int>& squares) { listed.push_back(squares); };
    const FewestResult r = FindFewest(Board(n, false), options);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(static_cast<size_t>(r.queens), fewest);
    EXPECT_EQ(r.tally.weighted[fewest], expected.size() * CoveringTally::Scale);

    std::vector<std::vector<int>> byParts;
    for (int part = 1; part <= 2; ++part) {
      SearchRunOptions one;
      one.part = part;
      one.parts = 2;
      one.sink = [&](const std::vector<int>& squares) {
        std::vector<int> sorted = squares;
        std::sort(sorted.begin(), sorted.end());
        byParts.push_back(sorted);
      };
      const FewestResult p = FindFewest(Board(n, false), one);
      if (p.queens != 0 && static_cast<size_t>(p.queens) != fewest) {
        // A part without the fewest lists its own fewest: drop them.
        byParts.erase(std::remove_if(byParts.begin(), byParts.end(), [&](const auto& c) { return c.size() != fewest; }),
                      byParts.end());
      }
    }
    std::sort(byParts.begin(), byParts.end());
    EXPECT_EQ(byParts, expected) << "two parts of the listing";
  }
  // Under a limit below the fewest, nothing is listed.
  std::vector<std::vector<int>> none;
  SearchSettings limited = Board(10, false, 4);
  SearchRunOptions options;
  options.sink = [&](const std::vector<int>& squares) { none.push_back(squares); };
  EXPECT_EQ(FindFewest(limited, options).queens, 0);
  EXPECT_TRUE(none.empty());
}

TEST(SearchTasks, StopsWhenAsked) {
  std::atomic<bool> stop{true};
  SearchRunOptions options;
  options.stop = &stop;
  const CoveringTally tally = RunSearchTasks(SearchTasks(Board(12)), options);
  EXPECT_LT(tally.approximateTotal(), 19469324.0) << "a stopped search does not finish";
}

TEST(SearchTasks, AStopEndsATaskFromInside) {
  // One task for the whole board of 26, 27 or 32 squares a side, counting and under a queen limit
  // (leftovers counted in bulk) and listing: none would end in a lifetime,
  // so each returns only if it reads the stop flag as it goes.
  std::atomic<bool> stop{true};
  for (const auto& [side, limit] : {std::pair{26, 0}, std::pair{26, 14}, std::pair{27, 0}, std::pair{32, 17}}) {
    SCOPED_TRACE(std::to_string(side) + "x" + std::to_string(side));
    SearchSettings settings;
    settings.side = side;
    settings.maxQueens = limit;
    settings.symmetry = false;
    settings.targetTasks = 1;
    const SearchTasks search(settings);
    ASSERT_EQ(search.taskCount(), 1u);
    CoveringTally tally(side);
    search.runTask(0, tally, {}, &stop);
    uint64_t listed = 0;
    search.runTask(0, tally, [&](const std::vector<int>&) { ++listed; }, &stop);
    EXPECT_LT(tally.nodes, 100000u) << "limit " << limit;
  }
}

TEST(SearchTasks, RefusesWhatIsOutOfRangeWithAnErrorNotAnAbort) {
  struct Row {
    const char* name;
    SearchSettings settings;
    SearchRunOptions run;
    std::string message;
  };
  const auto settings = [](int side, int maxQueens, size_t targetTasks = 4096) {
    SearchSettings s;
    s.side = side;
    s.maxQueens = maxQueens;
    s.targetTasks = targetTasks;
    return s;
  };
  const auto run = [](int threads, int part, int parts) {
    SearchRunOptions r;
    r.threads = threads;
    r.part = part;
    r.parts = parts;
    return r;
  };
  const Row rows[] = {
      {"no parts", settings(6, 0), run(1, 1, 0), "the number of parts 0 is not at least 1"},
      {"negative parts", settings(6, 0), run(1, 1, -3), "the number of parts -3 is not at least 1"},
      {"part 0", settings(6, 0), run(1, 0, 2), "part 0 is not from 1 to 2"},
      {"part past the parts", settings(6, 0), run(1, 3, 2), "part 3 is not from 1 to 2"},
      {"no threads", settings(6, 0), run(0, 1, 1), "0 threads are not from 1 to 1024"},
      {"too many threads", settings(6, 0), run(1025, 1, 1), "1025 threads are not from 1 to 1024"},
      {"board 0", settings(0, 0), run(1, 1, 1), "board size 0 is not from 1 to 32"},
      {"board 33", settings(33, 0), run(1, 1, 1), "board size 33 is not from 1 to 32"},
      {"queen limit past the board", settings(6, 7), run(1, 1, 1), "queen limit 7 is not from 0 to 6"},
      {"negative queen limit", settings(6, -1), run(1, 1, 1), "queen limit -1 is not from 0 to 6"},
      {"no tasks", settings(6, 0, 0), run(1, 1, 1), "the search must be cut into at least one task"},
  };
  for (const Row& row : rows) {
    for (const bool fewest : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (fewest ? " (fewest)" : " (count)"));
      try {
        if (fewest)
          FindFewest(row.settings, row.run);
        else
          RunSearchTasks(SearchTasks(row.settings), row.run);
        ADD_FAILURE() << "accepted";
      } catch (const std::invalid_argument& e) {
        EXPECT_EQ(e.what(), row.message);
      }
    }
  }
}

TEST(BoardSymmetry, OrbitsCoverTheBoardOnceAndAreClosed) {
  for (int n : {1, 2, 5, 8}) {
    const BoardSymmetry symmetry(n);
    std::multiset<int> seen;
    for (const auto& orbit : symmetry.orbits()) {
      seen.insert(orbit.begin(), orbit.end());
      for (int g = 0; g < BoardSymmetry::Count; ++g)
        EXPECT_TRUE(std::binary_search(orbit.begin(), orbit.end(), symmetry.image(g, orbit.front()))) << n;
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(n * n)) << n;
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), static_cast<size_t>(n * n)) << n;
  }
  // The corners of a 5x5 board, and a knight's step from a corner: 4 and 8 squares.
  const BoardSymmetry five(5);
  EXPECT_EQ(five.stabilizerSize({12}), 8) << "the centre alone";
  EXPECT_EQ(five.stabilizerSize({0, 4, 20, 24}), 8) << "the four corners";
  EXPECT_EQ(five.stabilizerSize({0, 24}), 4) << "two opposite corners";
  EXPECT_EQ(five.stabilizerSize({1}), 1) << "b1";
}

}  // namespace
