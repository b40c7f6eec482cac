// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The engine's builds and its two ways of counting: each build this
// processor runs counts alike, and counting leftovers in bulk finds what
// visiting every covering finds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/internal/engine_build.h"
#include "engine/search_tasks.h"
#include "tests/engine/reference_covers.h"

namespace {

struct BuildRow {
  std::string name;
  std::function<std::unique_ptr<EngineBuild>(const SearchSettings&)> make;
  bool runsHere;
};

std::vector<BuildRow> Builds() {
#if QUEENS_ENGINE_FEATURE_BUILDS
#if defined(__x86_64__) && defined(__GNUC__)
  const bool popcnt = __builtin_cpu_supports("popcnt"),
             bmi2 = popcnt && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
  const bool popcnt = false, bmi2 = false;
#endif
  return {{"plain", MakePlainBuild, true},
          {"popcnt", MakePopcntBuild, popcnt},
          {"bmi2", MakeBmi2Build, bmi2}};
#else
  return {{"plain", MakePlainBuild, true}};  // this build has no other
#endif
}

std::vector<uint64_t> CountAll(const EngineBuild& engine, int side) {
  CoveringTally tally(side);
  for (size_t task = 0; task < engine.taskCount(); ++task) engine.run(task, tally, {}, nullptr);
  return tally.coverings().value_or(std::vector<uint64_t>{});
}

TEST(EngineBuild, EveryBuildCountsAlike) {
  // The portable build against the reference search by side for the small
  // boards and A146303 for the larger ones; every other build against it.
  const uint64_t published[] = {57600, 376692, 2640422};
  const std::vector<BuildRow> builds = Builds();
  for (int n = 1; n <= 11; ++n) {
    SearchSettings settings;
    settings.side = n;
    // Few tasks, so that leftovers start large: past 64 squares, two words
    // handed down to one, which each build does its own way.
    settings.targetTasks = 1;
    const std::vector<uint64_t> plain = CountAll(*builds.front().make(settings), n);
    if (n <= 7) {
      EXPECT_EQ(plain, ReferenceCovers(n).bySize()) << n << "x" << n;
    } else if (n >= 9) {
      EXPECT_EQ(Total(plain), published[n - 9]) << n << "x" << n;
    }
    for (size_t b = 1; b < builds.size(); ++b) {
      if (builds[b].runsHere) {
        EXPECT_EQ(CountAll(*builds[b].make(settings), n), plain) << builds[b].name << " " << n << "x" << n;
      }
    }
  }
}

TEST(EngineBuild, BulkCountsMatchCoveringsVisitedOneByOne) {
  // Listing visits every covering; counting answers most of them in bulk,
  // on one word or two (boards over 64 squares), with symmetry and without.
  for (int n : {8, 9, 10}) {
    std::vector<uint64_t> listed(static_cast<size_t>(n + 1));
    SearchSettings settings;
    settings.side = n;
    settings.symmetry = false;
    SearchTasks visit(settings);
    CoveringTally unused(n);
    const CoveringSink sink = [&](const std::vector<int>& squares) { ++listed[squares.size()]; };
    for (size_t task = 0; task < visit.taskCount(); ++task) visit.runTask(task, unused, sink);
    for (bool symmetry : {false, true}) {
      settings.symmetry = symmetry;
      settings.targetTasks = 1;  // leftovers from the first queen on: past 64 squares on 9x9 and 10x10
      SearchTasks count(settings);
      CoveringTally tally(n);
      for (size_t task = 0; task < count.taskCount(); ++task) count.runTask(task, tally);
      EXPECT_EQ(tally.coverings().value_or(std::vector<uint64_t>{}), listed) << n << "x" << n << " symmetry " << symmetry;
    }
  }
}

}  // namespace
