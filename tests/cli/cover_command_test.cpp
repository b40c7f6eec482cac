// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve on any board size: reports, parts and their sum, listings,
// bad usage, --help and --version, Ctrl-C.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/part_sum.h"
#include "cli/progress_line.h"
#include "cli/solve_command.h"
#include "tests/cli/scratch_folder.h"
#include "tests/cli/solve_runner.h"

namespace {


TEST(CoverCommand, CountsEveryNumberOfQueens) {
  const Result r = Solve({"--size", "6", "--count", "--distinct"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"1 queen: 0 (0 distinct)", "2 queens: 0 (0 distinct)",
                                                    "3 queens: 0 (0 distinct)", "4 queens: 120 (17 distinct)",
                                                    "5 queens: 224 (28 distinct)", "6 queens: 4 (1 distinct)",
                                                    "fewest: 4", "total: 348 (46 distinct)"}));
  EXPECT_EQ(Solve({"--size", "8", "--count", "--threads", "2"}).out,
            "1 queen: 0\n2 queens: 0\n3 queens: 0\n4 queens: 0\n5 queens: 728\n6 queens: 6912\n7 queens: 2456\n"
            "8 queens: 92\nfewest: 5\ntotal: 10188\n");
}

TEST(CoverCommand, NoSymmetryFindsTheSameCountsAnotherWay) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--size", "9", "--count", "--distinct"}, {"--size", "11", "--min"}, {"--size", "10", "--count", "--queens", "7"}}) {
    std::vector<std::string> without = args;
    without.push_back("--no-symmetry");
    const Result plain = Solve(args), other = Solve(without);
    ASSERT_EQ(other.status, 0) << other.err;
    EXPECT_EQ(other.out, plain.out) << args[1] << " " << args[2];
  }
}

TEST(CoverCommand, FewestQueensAndTheirCoverings) {
  EXPECT_EQ(Solve({"--size", "12", "--min"}).out, "fewest: 7 queens\ncoverings: 840\n");
  const Result json = Solve({"--size=10", "--min", "--distinct", "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"fewest\":5,\"coverings\":{\"5\":8},\"distinct_coverings\":{\"5\":1}"), std::string::npos)
      << json.out;
}

TEST(CoverCommand, ListsTheFewestCoveringsInChessNamesOrPairs) {
  const Result chess = Solve({"--list", "--min", "--size", "10"});
  ASSERT_EQ(chess.status, 0) << chess.err;
  const auto lines = Lines(chess.out);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "c1 i3 e5 a7 g9"), lines.end()) << chess.out;
  // The same covering as pairs: column 1 the left edge, row 1 the top.
  const auto pairs = Lines(Solve({"--list", "--min", "--size", "10", "--notation", "pairs"}).out);
  EXPECT_NE(std::find(pairs.begin(), pairs.end(), "(3,10) (9,8) (5,6) (1,4) (7,2)"), pairs.end());
  // Every covering of a 7x7 board, one a line.
  EXPECT_EQ(Lines(Solve({"--size", "7", "--list"}).out).size(), 1862u);
}

TEST(CoverCommand, PartsAddUpWithSum) {
  struct Row {
    std::vector<std::string> search;
    std::string whole;
  } rows[] = {{{"--size", "9", "--count", "--distinct"}, ""}, {{"--size", "11", "--min"}, ""},
              {{"--size", "10", "--count", "--queens", "7"}, ""}, {{"--size", "10", "--min", "--queens", "6"}, ""},
              {{"--size", "10", "--min", "--queens", "4"}, ""}};
  const ScratchFolder folder;
  for (Row& row : rows) {
    std::vector<std::string> args = row.search;
    const std::string name = args[1] + args.back();
    args.push_back("--json");
    const Result whole = Solve(args);
    for (int parts : {1, 2, 5}) {
      std::vector<std::string> sum = {"--sum"};
      for (int part = 1; part <= parts; ++part) {
        std::vector<std::string> partArgs = args;
        partArgs.insert(partArgs.end(), {"--part", std::to_string(part) + "/" + std::to_string(parts)});
        const Result r = Solve(partArgs);
        ASSERT_EQ(r.status, 0) << r.err;
        sum.push_back(folder.write(name + std::to_string(part) + "of" + std::to_string(parts), r.out));
      }
      sum.push_back("--json");
      const Result summed = Solve(sum);
      ASSERT_EQ(summed.status, 0) << summed.err;
      // The same counts; the sum says how many parts it added up.
      const auto counts = [](const std::string& json) { return json.substr(0, json.find(",\"seconds\"")); };
      const std::string summedMember = ",\"summed\":" + std::to_string(parts) + ",\"parts_sha256\":\"";
      std::string summedCounts = counts(summed.out);
      const size_t at = summedCounts.find(summedMember);
      ASSERT_NE(at, std::string::npos) << summedCounts;
      summedCounts.erase(at, summedMember.size() + 64 + 1);
      EXPECT_EQ(summedCounts, counts(whole.out)) << name << " in " << parts << " parts";
    }
  }
}

TEST(CoverCommand, SumRefusesAnIncompleteOrMixedSetOfParts) {
  const ScratchFolder folder;
  const std::string a = folder.write("a", Solve({"--size", "7", "--count", "--json", "--part", "1/2"}).out);
  const std::string b = folder.write("b", Solve({"--size", "7", "--count", "--json", "--part", "2/2"}).out);
  const std::string other = folder.write("other", Solve({"--size", "6", "--count", "--json", "--part", "2/2"}).out);
  const std::string unsymmetric =
      folder.write("unsymmetric", Solve({"--size", "7", "--count", "--json", "--part", "2/2", "--no-symmetry"}).out);
  // Part 2/2 as another version of the engine, which cuts the search into
  // other tasks, or one that did not say how it cut it, would write it.
  const std::string bText = Solve({"--size", "7", "--count", "--json", "--part", "2/2"}).out;
  // Such a version writes its own digest, or none; here none.
  const std::string bUndigested = bText.substr(0, bText.find(",\"sha256\":")) + "}\n";
  const auto withTasks = [&](const std::string& replacement) {
    const size_t at = bUndigested.find(",\"tasks\":");
    const size_t end = bUndigested.find(',', at + 1);
    return at == std::string::npos ? bUndigested : bUndigested.substr(0, at) + replacement + bUndigested.substr(end);
  };
  const std::string otherCutText = withTasks(",\"tasks\":7");
  const std::string uncutText = withTasks("");
  ASSERT_NE(otherCutText, bUndigested);
  ASSERT_NE(uncutText, bUndigested);
  const std::string otherCut = folder.write("other-cut", otherCutText);
  const std::string uncut = folder.write("uncut", uncutText);
  const std::string junk = folder.write("junk", "{\"size\": 7");
  // Well-formed JSON, but no search queens-solve runs: too many parts, too many queens.
  const std::string manyParts = folder.write(
      "many-parts", "{\"size\":2,\"search\":\"count\",\"queens\":2,\"distinct\":false,\"part\":\"1/2000000000\","
                    "\"scale\":840,\"weighted\":[0,0,0]}");
  const std::string manyQueens = folder.write(
      "many-queens", "{\"size\":2,\"search\":\"count\",\"queens\":4000000000,\"distinct\":false,\"part\":\"1/2\","
                     "\"scale\":840,\"weighted\":[0,0,0]}");
  struct Row {
    std::vector<std::string> files;
    std::string message;
  } rows[] = {
      {{a}, "queens-solve: parts missing: 2 of 2"},
      {{a, a, b}, "queens-solve: part 1/2 is there twice: '" + a + "' and '" + a + "'"},
      {{a, other}, "queens-solve: '" + other + "' belongs to another search than '" + a + "'"},
      {{a, unsymmetric}, "queens-solve: '" + unsymmetric + "' belongs to another search than '" + a + "'"},
      {{a, otherCut}, "queens-solve: '" + otherCut + "' comes from a search cut into other tasks than '" + a +
                          "' (another version of queens-solve?)"},
      {{a, uncut}, "queens-solve: '" + uncut + "' comes from a search cut into other tasks than '" + a +
                       "' (another version of queens-solve?)"},
      {{junk}, "queens-solve: '" + junk + "' is not a report of queens-solve --json"},
      {{manyParts}, "queens-solve: '" + manyParts + "' is not a report of queens-solve --json"},
      {{manyQueens}, "queens-solve: '" + manyQueens + "' is not a report of queens-solve --json"},
      {{"/nonexistent/part"}, "queens-solve: cannot read '/nonexistent/part': No such file or directory"},
      {{folder.file("")}, "queens-solve: no part (*.json) in the folder '" + folder.file("") + "'"},
  };
  for (const Row& row : rows) {
    // The parts of other cuts carry no digest: accepted, so that the cut is what is refused.
    std::vector<std::string> args = {"--sum", "--accept-undigested"};
    args.insert(args.end(), row.files.begin(), row.files.end());
    const Result r = Solve(args);
    EXPECT_EQ(r.status, 2) << row.message;
    EXPECT_EQ(r.err, row.message + "\n");
  }
  EXPECT_EQ(Solve({"--sum", a, b}).out, Solve({"--size", "7", "--count"}).out);
}

TEST(CoverCommand, SumsPartFilesAsQueensSolveWritesThem) {
  // Parts in the format --json writes, kept as files: they must still sum.
  const std::string parts = QUEENS_TEST_PARTS;
  struct Row {
    std::vector<std::string> files;
    std::vector<std::string> whole;  // the search the parts add up to
  } rows[] = {
      {{"count7-part1of2.json", "count7-part2of2.json"}, {"--size", "7", "--count"}},
      {{"min10-part2of2.json", "min10-part1of2.json"}, {"--size", "10", "--min", "--distinct"}},
      // "1\u002f2" is "1/2": escapes are read as JSON reads them.
      {{"count7-part1of2-escaped.json", "count7-part2of2.json"}, {"--size", "7", "--count"}},
  };
  // They were written before parts carried a digest.
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--sum", "--accept-undigested"};
    for (const std::string& file : row.files) args.push_back(parts + "/" + file);
    const Result summed = Solve(args);
    EXPECT_EQ(summed.status, 0) << row.files[0] << ": " << summed.err;
    EXPECT_EQ(summed.out, Solve(row.whole).out) << row.files[0];
  }
  const Result overflow = Solve(
      {"--sum", "--accept-undigested", parts + "/overflow-part1of2.json", parts + "/overflow-part2of2.json"});
  EXPECT_EQ(overflow.status, 2);
  EXPECT_EQ(Lines(overflow.err).back(), "queens-solve: the parts add up to more than 2^64 - 1 in '" + parts +
                                            "/overflow-part2of2.json' (2 x 2); the sum cannot be held");
  EXPECT_EQ(overflow.out, "");
}

TEST(CoverCommand, SumNamesEveryMissingPart) {
  const ScratchFolder folder;
  std::vector<std::string> args = {"--sum"};
  for (int part : {1, 2, 4, 6, 7, 8}) {
    const Result r = Solve({"--size", "7", "--count", "--json", "--part", std::to_string(part) + "/8"});
    ASSERT_EQ(r.status, 0) << r.err;
    args.push_back(folder.write("part" + std::to_string(part), r.out));
  }
  const Result r = Solve(args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "queens-solve: parts missing: 3, 5 of 8\n");
}

TEST(CoverCommand, MissingPartsAreNamedAsRanges) {
  struct Row {
    std::vector<int> missing;
    std::string text;
  } rows[] = {
      {{3}, "3"},
      {{3, 4, 5, 6, 7, 8, 9, 17}, "3\u20139, 17"},
      {{1, 2, 4, 6, 7}, "1\u20132, 4, 6\u20137"},
      {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41, 42, 43},
       "1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 37, 39 and 3 more"},
  };
  for (const Row& row : rows) EXPECT_EQ(NumberRanges(row.missing), row.text) << row.text;
}

TEST(CoverCommand, EditedPartsAreRefusedByName) {
  const ScratchFolder folder;
  const std::string a = folder.write("a.json", Solve({"--size", "7", "--count", "--json", "--part", "1/2"}).out);
  const std::string bText = Solve({"--size", "7", "--count", "--json", "--part", "2/2"}).out;
  ASSERT_NE(bText.find(",\"sha256\":\""), std::string::npos) << bText;
  const auto edited = [&](const std::string& from, const std::string& to) {
    const size_t at = bText.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return bText.substr(0, at) + to + bText.substr(at + from.size());
  };
  const std::string weighted = bText.substr(bText.find("\"weighted\":[") + 12, 2);
  struct Row {
    const char* name;
    std::string text;
  } rows[] = {
      {"relabelled", edited("\"part\":\"2/2\"", "\"part\":\"1/2\"")},
      {"a count changed by 840", edited("\"weighted\":[0,", "\"weighted\":[840,")},
      {"its time changed", edited("\"seconds\":", "\"seconds\":1")},
      {"its digest changed", edited("\"sha256\":\"", "\"sha256\":\"0")},
  };
  for (const Row& row : rows) {
    const std::string b = folder.write("b.json", row.text);
    const Result r = Solve({"--sum", a, b});
    EXPECT_EQ(r.status, 2) << row.name;
    EXPECT_EQ(r.err, "queens-solve: '" + b + "' does not match its digest: it was changed after queens-solve wrote it\n")
        << row.name;
  }
  // Spaces and escapes do not change the content: what JSON reads is digested.
  const std::string b = folder.write("b.json", edited("\"part\":\"2/2\"", "\"part\" : \"2\\u002f2\""));
  const Result r = Solve({"--sum", a, b});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
}

TEST(CoverCommand, SumReadsEveryPartInAFolderAndKnowsItsOwnSums) {
  const ScratchFolder folder;
  for (int part = 1; part <= 3; ++part)
    folder.write("queens-7-part-" + std::to_string(part) + "-of-3.json",
                 Solve({"--size", "7", "--count", "--json", "--part", std::to_string(part) + "/3"}).out);
  folder.write(".queens-7-part-2-of-3.json.Xyz123", "{\"size\":7,");  // a job's temporary file
  folder.write("notes.txt", "not a part");
  const Result summed = Solve({"--sum", folder.file(""), "--json"});
  ASSERT_EQ(summed.status, 0) << summed.err;
  EXPECT_NE(summed.out.find("\"summed\":3"), std::string::npos) << summed.out;
  const std::string sum = folder.write("queens-7.json", summed.out);
  // The sum beside its parts is left out of a folder.
  const Result again = Solve({"--sum", folder.file("")});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, Solve({"--size", "7", "--count"}).out);
  // Named on its own, it is recognised.
  const Result named = Solve({"--sum", sum});
  EXPECT_EQ(named.status, 2);
  EXPECT_EQ(named.err, "queens-solve: '" + sum +
                           "' is a sum of 3 parts that --sum wrote, not a part; it holds the whole search's counts already\n");
}

TEST(CoverCommand, PartsWithoutADigestAreRefusedUnlessAccepted) {
  const std::string parts = QUEENS_TEST_PARTS;
  const std::string a = parts + "/count7-part1of2.json", b = parts + "/count7-part2of2.json";
  const Result refused = Solve({"--sum", a, b});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "queens-solve: '" + a +
                             "' carries no digest, so a change to it cannot be seen; count the part again (or, for a "
                             "part written before parts carried one, give --accept-undigested)\n");
  EXPECT_EQ(refused.out, "");
  const Result one = Solve({"--sum", "--accept-undigested", a, b});
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.err, "queens-solve: warning: 2 parts carry no digest (written before parts had one), so they cannot be "
                     "checked for edits: '" + a + "' and 1 more\n");
  const ScratchFolder folder;
  const std::string aText = Solve({"--size", "7", "--count", "--json", "--part", "1/2"}).out;
  const std::string old = folder.write("a", aText.substr(0, aText.find(",\"sha256\":")) + "}\n");
  const std::string fresh = folder.write("b", Solve({"--size", "7", "--count", "--json", "--part", "2/2"}).out);
  const Result mixed = Solve({"--accept-undigested", "--sum", old, fresh});
  EXPECT_EQ(mixed.status, 0) << mixed.err;
  EXPECT_EQ(mixed.err, "queens-solve: warning: '" + old + "' carries no digest (written before "
                       "parts had one), so it cannot be checked for edits\n");
  EXPECT_EQ(mixed.out, Solve({"--size", "7", "--count"}).out);
}

TEST(CoverCommand, EverySizeGivesTheSameReportEightIncluded) {
  const Result eight = Solve({"--size", "8", "--count"});
  ASSERT_EQ(eight.status, 0) << eight.err;
  EXPECT_EQ(eight.out, Solve({"--size", "8", "--count", "--threads", "1"}).out);
  EXPECT_NE(eight.out.find("fewest: 5\n"), std::string::npos) << eight.out;
  // The chess names of the engine, not the window search's pairs.
  const auto listed = Lines(Solve({"--size", "8", "--list", "--queens", "5"}).out);
  ASSERT_EQ(listed.size(), 728u);
  EXPECT_EQ(listed[0].find('('), std::string::npos) << listed[0];
}

TEST(CoverCommand, BadUsageSaysWhatIsWrongAndExitsWithTwo) {
  struct Row {
    std::vector<std::string> args;
    const char* message;
  } rows[] = {
      {{"--size", "0"}, "--size takes a number from 1 to 32, not '0'"},
      {{"--size", "x"}, "--size takes a number from 1 to 32, not 'x'"},
      {{"--size", "33"}, "--size takes a number from 1 to 32, not '33'"},
      {{"--size"}, "--size needs a number from 1 to 32"},
      {{"--size="}, "--size needs a number from 1 to 32"},
      {{"--size", "0x10"}, "--size takes a number from 1 to 32, not '0x10'"},
      {{"--size", "+7"}, "--size takes a number from 1 to 32, not '+7'"},
      {{"--queens", "8", "--size", "7"}, "--queens takes a number from 1 to 7, not '8'"},
      {{"--check="}, "--check needs a part file"},
      {{"--part", "1/2/3"}, "--part takes I/K with 1 <= I <= K <= 1000000, not '1/2/3'"},
      {{"--threads", "99999999999"}, "--threads takes a number from 1 to 1024, not '99999999999'"},
      {{"--size", "27", "--list"},
       "a board past 26 by 26 is only counted by the engine: not listed, drawn, or searched by the window's search"},
      {{"--size", "32", "--search", "cut"},
       "a board past 26 by 26 is only counted by the engine: not listed, drawn, or searched by the window's search"},
      {{"--size", "10", "--queens", "11"}, "--queens takes a number from 1 to 10, not '11'"},
      {{"--queens", "11", "--size", "12", "--count"}, ""},
      {{"--part", "3/2", "--json"}, "--part takes I/K with 1 <= I <= K <= 1000000, not '3/2'"},
      {{"--part", "0/2", "--json"}, "--part takes I/K with 1 <= I <= K <= 1000000, not '0/2'"},
      {{"--part", "1"}, "--part takes I/K with 1 <= I <= K <= 1000000, not '1'"},
      {{"--part", "1/1000001", "--json"}, "--part takes I/K with 1 <= I <= K <= 1000000, not '1/1000001'"},
      {{"--threads", "1025"}, "--threads takes a number from 1 to 1024, not '1025'"},
      {{"--size", "5", "--size", "6"}, "--size is given more than once; give it once"},
      {{"--queens", "3", "--count", "--queens=4"}, "--queens is given more than once; give it once"},
      {{"--part", "1/2", "--json", "--part", "2/2"}, "--part is given more than once; give it once"},
      {{"--search", "fast"}, "--search takes window, engine or cut, not 'fast'"},
      {{"--search"}, "--search needs window, engine or cut"},
      {{"--search", "window", "--search", "engine"}, "--search is given more than once; give it once"},
      {{"--notation"}, "--notation needs chess or pairs"},
      {{"--threads", "0"}, "--threads takes a number from 1 to 1024, not '0'"},
      {{"--notation", "long"}, "--notation takes chess or pairs, not 'long'"},
      {{"--size", "9", "--steps", "--min"},
       "--steps counts the steps of the window's search; it cannot be used with the engine's options"},
      {{"--size", "8", "--count", "--steps", "--json"},
       "--steps counts the steps of the window's search; it cannot be used with the engine's options"},
      {{"--count", "--steps", "--threads", "2"},
       "--steps counts the steps of the window's search; it cannot be used with the engine's options"},
      {{"--list", "--distinct"}, "--distinct counts; it cannot be used with --list"},
      {{"--size", "9", "--part", "1/2"},
       "a part's counts are fractions of the whole; use --part with --json and --sum, or with --list"},
      {{"--sum"}, "--sum needs the files the parts wrote"},
  };
  for (const Row& row : rows) {
    const Result r = Solve(row.args);
    if (*row.message == '\0') {
      EXPECT_EQ(r.status, 0) << "--queens may stand before --size: " << r.err;
      continue;
    }
    EXPECT_EQ(r.status, 2) << row.message;
    EXPECT_EQ(r.out, "") << row.message;
    const auto lines = Lines(r.err);
    ASSERT_GE(lines.size(), 1u) << row.message;
    EXPECT_EQ(lines[0], std::string("queens-solve: ") + row.message);
    EXPECT_LE(lines.size(), 2u) << r.err;
  }
}

TEST(CoverCommand, HelpAndVersionWinOverEverythingElse) {
  const Result help = Solve({"--size", "0", "--bogus", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--size N", "--count", "--list", "--min", "--distinct", "--queens N", "--json",
                             "--no-symmetry", "--notation chess|pairs", "--threads T", "--part I/K", "--sum FILE", "--steps", "--version",
                             "a1 at the bottom", "(column,row)", "130"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  // However the rest is wrong, as long as it is read up to --help.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--count=yes", "--help"}, {"--count", "--list", "-h"}, {"--sum", "--size", "5", "--help"}, {"8", "--help"}})
    EXPECT_EQ(Solve(args).out, help.out) << args.front();
  const Result version = Solve({"--version", "--size", "x"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("queens-solve ", 0), 0u) << version.out;
  EXPECT_EQ(version.out.find_first_of("0123456789"), 13u) << version.out;
}

TEST(CoverCommand, NumbersAreReadInDecimalDigits) {
  // CLI11 alone would read 010 as eight.
  const Result ten = Solve({"--size", "010", "--count"});
  ASSERT_EQ(ten.status, 0) << ten.err;
  EXPECT_EQ(ten.out, Solve({"--size", "10", "--count"}).out);
}

TEST(CoverCommand, ProgressLineSaysHowFarHowFastAndHowLong) {
  SearchProgress p;
  p.tasksDone = 1;
  p.tasksTotal = 4;
  p.coverings = 1e6;
  p.seconds = 2;
  EXPECT_EQ(ProgressLine(p), " 25.0% of 4 tasks, 5e+05 coverings/s, 0:06 left");
  p.queenLimit = 9;
  p.tasksDone = 0;
  EXPECT_EQ(ProgressLine(p), "at most 9 queens:   0.0% of 4 tasks, 5e+05 coverings/s, starting");
}

TEST(CoverCommand, CtrlCStopsWithStatus130AndPipesShowNoProgress) {
  const std::string exe = QUEENS_SOLVE_PATH;
  const int stopped = std::system(("timeout --preserve-status -s INT 0.5 " + exe + " --size 16 --count >/dev/null 2>&1").c_str());
  ASSERT_TRUE(WIFEXITED(stopped));
  EXPECT_EQ(WEXITSTATUS(stopped), 130);
  const ScratchFolder folder;
  const std::string err = folder.write("stderr", "");
  const int piped = std::system((exe + " --size 11 --count 2>" + err + " | grep -qx 'total: 2640422'").c_str());
  EXPECT_EQ(piped, 0);
  std::ifstream in(err);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "") << "no progress line into a file";
}

}  // namespace
