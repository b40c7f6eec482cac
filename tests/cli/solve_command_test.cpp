// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve: the published counts, the listing, and bad usage.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

#include "cli/solve_command.h"
#include "tests/cli/scratch_folder.h"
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

TEST(SolveCommand, TheCutSearchListsTheSameCoveringsInTheSameOrderInFewerSteps) {
  const Result plain = Solve({"--search", "window", "--steps", "--size", "9", "--queens", "5", "--list"});
  const Result cut = Solve({"--search", "cut", "--steps", "--size", "9", "--queens", "5", "--list"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(cut.status, 0) << cut.err;
  std::vector<std::string> plainLines = Lines(plain.out), cutLines = Lines(cut.out);
  ASSERT_GT(plainLines.size(), 2u);
  ASSERT_EQ(cutLines.size(), plainLines.size());
  const auto stepsOf = [](const std::string& line) {
    EXPECT_EQ(line.rfind("steps: ", 0), 0u) << line;
    return std::stol(line.substr(7));
  };
  const long plainSteps = stepsOf(plainLines[plainLines.size() - 2]), cutSteps = stepsOf(cutLines[cutLines.size() - 2]);
  EXPECT_LT(cutSteps, plainSteps);
  plainLines.resize(plainLines.size() - 2);
  cutLines.resize(cutLines.size() - 2);
  EXPECT_EQ(cutLines, plainLines);
  // Without --search, --steps stays the plain search's.
  EXPECT_EQ(Solve({"--steps", "--size", "9", "--queens", "5", "--list"}).out, plain.out);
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
      {{"--count=yes"}, "queens-solve: --count takes no value"},
      {{"--queens", "5", "--steps=0"}, "queens-solve: --steps takes no value"},
      {{"--svg"}, "queens-solve: --svg needs a file, or with --list a folder"},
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

// Each option in each context: either it changes what is printed, or it is
// refused with one line and status 2. The option under test is the last
// argument (or the last two, with its value); without it, the output differs.
TEST(SolveCommand, EveryOptionIsEitherUsedOrRefused) {
  struct Row {
    std::vector<std::string> args;
    size_t optionArgs;    // how many of the last args are the option under test
    std::string refused;  // the message; empty: accepted and used
    bool sameOutput = false;  // accepted, and says the same a faster way (threads) or the default (count)
  } rows[] = {
      {{"--count", "--size", "6"}, 2, ""},
      {{"--size", "6", "--count", "--queens", "4"}, 2, ""},
      {{"--size", "6", "--count", "--distinct"}, 1, ""},
      {{"--size", "6", "--count", "--json"}, 1, ""},
      {{"--size", "6", "--min"}, 1, ""},
      {{"--size", "6", "--list"}, 1, ""},
      {{"--size", "6", "--count"}, 1, "", true},
      {{"--size", "6", "--count", "--threads", "2"}, 2, "", true},
      {{"--size", "6", "--count", "--no-symmetry"}, 1, "", true},
      {{"--size", "6", "--list", "--notation", "pairs"}, 2, ""},
      {{"--size", "6", "--count", "--json", "--part", "1/2"}, 2, ""},
      {{"--size", "6", "--count", "--steps"}, 1, ""},
      {{"--size", "6", "--count", "--search", "window"}, 2, ""},
      {{"--queens", "5", "--search", "engine"}, 2, ""},
      {{"--queens", "5", "--steps"}, 1, ""},
      {{"--queens", "5", "--steps", "--search", "cut"}, 2, ""},
      {{"--queens", "5", "--search", "cut"}, 2, "", true},
      {{"--size", "6", "--min", "--search", "cut"}, 2,
       "--min is an option of the engine; it cannot be used with --search cut"},
      {{"--queens", "5", "--count", "--svg", "five.svg"}, 2,
       "--count cannot be used with --svg, which draws the coverings a listing finds"},
      {{"--size", "6", "--json", "--svg", "six.svg"}, 2,
       "--json cannot be used with --svg, which draws the coverings a listing finds"},
      {{"--sum", "a.json", "--svg", "sum.svg"}, 2, "--sum takes only files (and --json)"},
      {{"--size", "6", "--count", "--notation", "pairs"}, 2,
       "--notation names the squares that --list prints; it cannot be used with a count"},
      {{"--size", "6", "--min", "--notation", "chess"}, 2,
       "--notation names the squares that --list prints; it cannot be used with a count"},
      {{"--notation", "pairs"}, 2, "--notation names the squares that --list prints; it cannot be used with a count"},
      {{"--size", "6", "--list", "--threads", "2"}, 2, "--threads cannot be used with --list, which runs on one thread"},
      {{"--size", "6", "--list", "--no-symmetry"}, 1,
       "--no-symmetry cannot be used with --list, which tries every square already"},
      {{"--size", "6", "--list", "--json"}, 1, "--json prints counts; it cannot be used with --list"},
      {{"--size", "6", "--list", "--distinct"}, 1, "--distinct counts; it cannot be used with --list"},
      {{"--size", "6", "--count", "--steps", "--search", "engine"}, 2,
       "--steps counts the steps of the window's search; it cannot be used with --search engine"},
      {{"--size", "6", "--min", "--search", "window"}, 2,
       "--min is an option of the engine; it cannot be used with --search window"},
      {{"--part", "1/2", "--json", "--search", "window"}, 2,
       "--json is an option of the engine; it cannot be used with --search window"},
      {{"--sum", "a.json", "--min"}, 1, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--distinct"}, 1, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--size", "7"}, 2, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--queens", "7"}, 2, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--threads", "2"}, 2, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--no-symmetry"}, 1, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--part", "1/2"}, 2, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--search", "engine"}, 2, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--list"}, 1, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--count"}, 1, "--sum takes only files (and --json)"},
      {{"--sum", "a.json", "--steps"}, 1,
       "--steps counts the steps of the window's search; it cannot be used with the engine's options"},
      {{"--sum"}, 1, "--sum needs the files the parts wrote"},
  };
  for (const Row& row : rows) {
    std::string line;
    for (const std::string& a : row.args) line += " " + a;
    const Result r = Solve(row.args);
    if (!row.refused.empty()) {
      EXPECT_EQ(r.status, 2) << line;
      EXPECT_EQ(r.out, "") << line;
      EXPECT_EQ(r.err, "queens-solve: " + row.refused + "\n" + kSolveUsage) << line;
      continue;
    }
    ASSERT_EQ(r.status, 0) << line << ": " << r.err;
    const Result without = Solve({row.args.begin(), row.args.end() - static_cast<std::ptrdiff_t>(row.optionArgs)});
    ASSERT_EQ(without.status, 0) << line << " without the option: " << without.err;
    const auto stripped = [](std::string out) {
      const size_t at = out.find(",\"seconds\"");
      return at == std::string::npos ? out : out.substr(0, at);
    };
    if (row.sameOutput)
      EXPECT_EQ(stripped(r.out), stripped(without.out)) << line;
    else
      EXPECT_NE(stripped(r.out), stripped(without.out)) << line << ": the option changed nothing";
  }
}

TEST(SolveCommand, AnEmptyListingSaysSoAsACountDoes) {
  struct Row {
    std::vector<std::string> args;
    std::string out;
  } rows[] = {
      {{"--size", "12", "--list", "--queens", "6"}, "no covering uses at most 6 queens\n"},
      {{"--queens", "4"}, "no covering uses at most 4 queens\n"},
      {{"--size", "5", "--queens", "2", "--list", "--steps"}, "no covering uses at most 2 queens\nsteps: "},
      {{"--size", "10", "--list", "--min", "--queens", "4"}, "no covering uses at most 4 queens\n"},
  };
  for (const Row& row : rows) {
    const Result r = Solve(row.args);
    EXPECT_EQ(r.status, 0) << row.out << r.err;
    EXPECT_EQ(r.out.substr(0, row.out.size()), row.out);
  }
  const Result count = Solve({"--size", "12", "--count", "--queens", "6"});
  EXPECT_NE(count.out.find("no covering uses at most 6 queens\n"), std::string::npos) << count.out;
}

// The names of the files in folder, sorted; none when it is no folder.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool IsSvgPicture(const std::string& path) {
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.find("<svg") != std::string::npos && text.rfind("</svg>") != std::string::npos;
}

TEST(SolveCommand, SvgDrawsTheFirstCoveringInAFileOrEachListedOneInAFolder) {
  struct Row {
    const char* name;
    std::vector<std::string> args;  // --svg's path is added, in the scratch folder
    const char* path;
    std::vector<std::string> out;        // the lines printed
    std::vector<std::string> files;      // what the scratch folder holds after
    std::vector<std::string> pictures;   // the files that must be whole SVG pictures
  } rows[] = {
      {"window search, one file", {"--queens", "5"}, "five.svg", {"(1,1) (3,2) (5,3) (2,4) (4,5)"}, {"five.svg"},
       {"five.svg"}},
      {"engine, one file", {"--size", "11", "--min"}, "eleven.svg", {"d2 j4 f6 b8 h10"}, {"eleven.svg"},
       {"eleven.svg"}},
      {"engine, a folder", {"--size", "11", "--min", "--list"}, "eleven", {"d2 j4 f6 b8 h10", "h2 b4 f6 j8 d10"},
       {"eleven"}, {"eleven/0001.svg", "eleven/0002.svg"}},
      {"window search, a folder", {"--size", "5", "--queens", "3", "--list"}, "five", {}, {"five"}, {}},
      {"no covering, no file", {"--queens", "4"}, "four.svg", {"no covering uses at most 4 queens"}, {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    std::vector<std::string> args = row.args;
    args.insert(args.end(), {"--svg", scratch.file(row.path)});
    const Result r = Solve(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    if (!row.out.empty()) {
      EXPECT_EQ(Lines(r.out), row.out);
    }
    EXPECT_EQ(FilesIn(scratch.file("")), row.files);
    for (const std::string& picture : row.pictures) EXPECT_TRUE(IsSvgPicture(scratch.file(picture))) << picture;
    if (row.out.empty()) {  // a folder: one numbered picture for each covering listed
      const std::vector<std::string> pictures = FilesIn(scratch.file(row.path));
      ASSERT_EQ(pictures.size(), Lines(r.out).size()) << r.out;
      ASSERT_EQ(pictures.size(), 16u);
      EXPECT_EQ(pictures.front(), "0001.svg");
      EXPECT_EQ(pictures.back(), "0016.svg");
      for (const std::string& picture : pictures) EXPECT_TRUE(IsSvgPicture(scratch.file(row.path) + "/" + picture));
    }
  }
}

TEST(SolveCommand, SvgToABadPathSaysSoOnOneLineExitsWithOneAndWritesNothing) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    const char* path;  // in the scratch folder, which holds one file, "plain"
  } rows[] = {
      {"a file in a missing folder", {"--queens", "5"}, "missing/five.svg"},
      {"a folder in a missing folder", {"--queens", "5", "--list"}, "missing/five"},
      {"a file under a file", {"--size", "11", "--min"}, "plain/eleven.svg"},
      {"a folder that is a file", {"--size", "11", "--min", "--list"}, "plain"},
      {"a file that is a folder", {"--queens", "5"}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    scratch.write("plain", "a file\n");
    std::vector<std::string> args = row.args;
    args.insert(args.end(), {"--svg", scratch.file(row.path)});
    const Result r = Solve(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_EQ(lines[0].rfind("queens-solve: cannot ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(scratch.file(row.path)), std::string::npos) << lines[0];
    EXPECT_EQ(FilesIn(scratch.file("")), std::vector<std::string>{"plain"});
  }
}

TEST(SolveCommand, HelpExplainsEveryOption) {
  const Result r = Solve({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--queens N", "--list", "--count", "--steps", "--search window|engine|cut", "--svg FILE",
                             "--svg DIR --list", "numbered file", "--help"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
  // The man page and a terminal show it as it is: no line past 80 columns but the usage.
  const auto lines = Lines(r.out);
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 80u) << lines[i];
  // The default mode of each search, as it is.
  EXPECT_NE(r.out.find("each covering on a line (the default of the window's"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("the total (the default of the engine)"), std::string::npos) << r.out;
  EXPECT_EQ(Lines(Solve({"--size", "5"}).out).back(), "total: 58") << "the engine counts by default";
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
