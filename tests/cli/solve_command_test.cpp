// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve: the published counts, the listing, and bad usage.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <sstream>
#include <sys/wait.h>

#include "cli/solve_command.h"
#include "tests/cli/solve_runner.h"
#include "cli/solve_options.h"

namespace {


TEST(SolveCommand, CountsMatchThePublishedCountsOfTheQueenGraph) {
  struct Row {
    const char* queens;
    std::vector<std::string> tail;  // the lines from 5 queens on
  } rows[] = {
      {"5", {"5 queens: 728", "total: 728"}},
      {"6", {"5 queens: 728", "6 queens: 6912", "total: 7640"}},
      {"7", {"5 queens: 728", "6 queens: 6912", "7 queens: 2456", "total: 10096"}},
      {"8", {"5 queens: 728", "6 queens: 6912", "7 queens: 2456", "8 queens: 92", "total: 10188"}},
  };
  for (const Row& row : rows) {
    const Result r = Solve({"--queens", row.queens, "--count"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), row.tail.size() + 4) << r.out;
    EXPECT_EQ(lines[0], "1 queen: 0");
    EXPECT_EQ(lines[3], "4 queens: 0");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), row.tail) << row.queens;
  }
}

TEST(SolveCommand, ListsSolutionsInTheOrderTheWindowFindsThem) {
  const Result r = Solve({"--queens=5"});
  ASSERT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 728u);
  EXPECT_EQ(lines[0], "(1,1) (3,2) (5,3) (2,4) (4,5)");
  EXPECT_EQ(lines[1], "(1,1) (3,2) (7,3) (2,6) (6,7)");
  EXPECT_EQ(lines[2], "(1,1) (3,2) (8,3) (2,4) (7,8)");
  EXPECT_EQ(Solve({"--queens", "5", "--list"}).out, r.out) << "--list is the default";
}

TEST(SolveCommand, StepsAndSlicesFollowTheSliceRule) {
  struct Row {
    const char* queens;
    const char* steps;
    const char* slices;
  } rows[] = {{"1", "steps: 65", "slices: 1"}, {"2", "steps: 1417", "slices: 15"}, {"4", "steps: 57913", "slices: 585"}};
  for (const Row& row : rows) {
    const auto lines = Lines(Solve({"--queens", row.queens, "--count", "--steps"}).out);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], row.steps);
    EXPECT_EQ(lines.back(), row.slices);
    EXPECT_EQ(lines[lines.size() - 3], "total: 0");
  }
}

TEST(SolveCommand, StepsWithSizeRunTheWindowsSearchOnThatBoardAndFindTheEnginesCoverings) {
  struct Row {
    const char* size;
    const char* queens;
  } rows[] = {{"5", "3"}, {"5", "5"}, {"6", "4"}, {"9", "5"}, {"1", "1"}, {"8", "6"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.size) + " " + row.queens);
    const Result window = Solve({"--size", row.size, "--queens", row.queens, "--count", "--steps"});
    const Result engine = Solve({"--size", row.size, "--queens", row.queens, "--count"});
    ASSERT_EQ(window.status, 0) << window.err;
    ASSERT_EQ(engine.status, 0) << engine.err;
    std::vector<std::string> windowLines = Lines(window.out), engineLines = Lines(engine.out);
    ASSERT_GE(windowLines.size(), 3u);
    EXPECT_EQ(windowLines[windowLines.size() - 2].rfind("steps: ", 0), 0u);
    EXPECT_EQ(windowLines.back().rfind("slices: ", 0), 0u);
    windowLines.resize(windowLines.size() - 2);  // the steps and slices
    std::erase_if(engineLines, [](const std::string& line) { return line.rfind("fewest: ", 0) == 0; });
    EXPECT_EQ(windowLines, engineLines);
  }
  // 8×8 given or not: the same search.
  EXPECT_EQ(Solve({"--size", "8", "--queens", "4", "--count", "--steps"}).out,
            Solve({"--queens", "4", "--count", "--steps"}).out);
  // The list in the window's order: on 5×5 with three queens, GO's first solution first.
  const auto lines = Lines(Solve({"--size", "5", "--queens", "3", "--steps", "--list"}).out);
  ASSERT_EQ(lines.size(), 16u + 2u);
  EXPECT_EQ(lines[0], "(1,1) (4,2) (3,4)");
}

TEST(SolveCommand, BadUsageSaysWhatIsWrongAndExitsWithTwo) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  } rows[] = {
      {{"--queens", "9"}, "queens-solve: --queens takes a number from 1 to 8, not '9'"},
      {{"--queens", "0"}, "queens-solve: --queens takes a number from 1 to 8, not '0'"},
      {{"--queens", "5x"}, "queens-solve: --queens takes a number from 1 to 8, not '5x'"},
      {{"--queens=-1"}, "queens-solve: --queens takes a number from 1 to 8, not '-1'"},
      {{"--queens"}, "queens-solve: --queens needs a number from 1 to 8"},
      {{"--fast"}, "queens-solve: unknown option '--fast'"},
      {{"8"}, "queens-solve: unexpected argument '8'"},
      {{"--count", "--list"}, "queens-solve: --count and --list cannot be used together"},
  };
  for (const Row& row : rows) {
    const Result r = Solve(row.args);
    EXPECT_EQ(r.status, 2) << row.message;
    EXPECT_EQ(r.out, "") << row.message;
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 2u) << r.err;
    EXPECT_EQ(lines[0], row.message);
    EXPECT_EQ(lines[1] + "\n", kSolveUsage);
  }
}

TEST(SolveCommand, HelpExplainsEveryOption) {
  const Result r = Solve({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--queens N", "--list", "--count", "--steps", "--help"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(SolveCommand, AStopEndsTheWindowSearchWithoutAReport) {
  for (const char* mode : {"--count", "--list"}) {
    std::atomic<bool> stop{true};
    const std::atomic<int> signal{SIGTERM};
    SolveEnvironment env;
    env.stop = &stop;
    env.stopSignal = &signal;
    std::ostringstream out, err;
    EXPECT_EQ(RunSolveCommand({mode}, out, err, env), 128 + SIGTERM) << mode;
    EXPECT_EQ(err.str(), "queens-solve: stopped\n") << mode;
    EXPECT_EQ(out.str(), "") << mode;
  }
}

TEST(SolveCommand, TheProgramExitsWithTheStatusAndPipesItsOutput) {
  const std::string exe = QUEENS_SOLVE_PATH;
  const int bad = std::system((exe + " --queens 9 2>/dev/null").c_str());
  ASSERT_TRUE(WIFEXITED(bad));
  EXPECT_EQ(WEXITSTATUS(bad), 2);
  const int good = std::system((exe + " --queens 8 | grep -c . | grep -qx 10188").c_str());
  EXPECT_EQ(good, 0) << "10188 lines through a pipe";
}

}  // namespace
