// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Parsing queens-solve's command line. --help and --version win over
// everything else, so that they answer even after a mistyped option.
#include "cli/solve_options.h"

#include <charconv>

#include "cli/json_report.h"
#include "engine/queens_engine.h"

const char* const kSolveUsage =
    "usage: queens-solve [--size N] [--count | --list] [--min] [--distinct] [--queens N] [--json]"
    " [--no-symmetry] [--notation chess|pairs] [--threads T] [--part I/K] [--steps] | --sum FILE... | --help | --version\n";

std::string SolveHelp() {
  return std::string(kSolveUsage) +
         "\n"
         "Finds every way to cover an n-by-n chessboard with queens that do not attack\n"
         "each other: every square holds a queen or is attacked by one.\n"
         "\n"
         "  --size N        the board is N by N squares, 1 to " + std::to_string(SearchTasks::MaxSize) + " (default 8)\n"
         "  --list          print each covering on a line (the default)\n"
         "  --count         print how many coverings have each number of queens, the\n"
         "                  fewest number, and the total\n"
         "  --min           only the fewest number of queens that cover the board, and\n"
         "                  the coverings with that many (with --list: list only those)\n"
         "  --distinct      also count coverings up to the board's rotations and\n"
         "                  reflections (not with --list)\n"
         "  --queens N      only coverings with at most N queens; with --min, the\n"
         "                  fewest up to N, or a line saying that no covering uses at\n"
         "                  most N queens\n"
         "  --json          print the counts as one JSON object\n"
         "  --no-symmetry   try the first queen on every square, not on one square of\n"
         "                  each set that rotations and reflections map onto each\n"
         "                  other: about eight times slower, the same counts, found\n"
         "                  another way (to check a long count)\n"
         "  --notation chess|pairs\n"
         "                  how --list names squares: chess names, a1 at the bottom\n"
         "                  left, files a to z left to right, ranks 1 to N bottom to\n"
         "                  top (the engine's default); or pairs (column,row),\n"
         "                  column 1 the left edge, row 1 the top (the window\n"
         "                  search's)\n"
         "  --threads T     use T threads (default: every core)\n"
         "  --part I/K      run only the I-th of K fixed, disjoint parts of the search;\n"
         "                  run all K (on any machines) with --json and add them up\n"
         "                  with --sum\n"
         "  --sum FILE...   add up the --json outputs of the K parts of one search;\n"
         "                  names the parts that are missing\n"
         "  --steps         run the window's search (on any --size) and also print the\n"
         "                  steps it took and the slices of 99 steps the window runs\n"
         "  --help          show this text\n"
         "  --version       show the version\n"
         "\n"
         "Two searches answer. With any of --min, --distinct, --json, --no-symmetry,\n"
         "--notation, --threads, --part and --sum, or with --size without --steps, the\n"
         "engine for every board size does, the same way for every size. Otherwise the\n"
         "window's own step-by-step search runs, on the 8-by-8 board or, with --steps,\n"
         "on the --size board: --list prints the solutions in the order GO finds them,\n"
         "as (column,row) pairs, and --steps counts its steps. Both find the same\n"
         "coverings.\n"
         "\n"
         "A long run shows its progress on a terminal; Ctrl-C (or SIGTERM) stops it.\n"
         "\n"
         "Exit status: 0 done, 1 the output could not be written, 2 bad usage or parts\n"
         "that do not add up, 130 stopped by Ctrl-C, 143 stopped by SIGTERM.\n";
}

namespace {

bool ParseInt(const std::string& text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc{} && end == text.data() + text.size();
}

// "--name value" or "--name=value": true when arg is the option; value is
// empty and missing set when the value is not there.
bool Option(const std::vector<std::string>& args, size_t& i, const std::string& name, std::string& value,
            bool& missing) {
  const std::string& a = args[i];
  missing = false;
  if (a == name) {
    if (i + 1 == args.size()) {
      missing = true;
      value.clear();
    } else {
      value = args[++i];
    }
    return true;
  }
  if (a.rfind(name + "=", 0) == 0) {
    value = a.substr(name.size() + 1);
    return true;
  }
  return false;
}

}  // namespace

std::string ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& o) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") o.help = true;
    if (a == "--version") o.version = true;
  }
  if (o.help || o.version) return {};

  // The board size first, so that --queens is checked against it wherever it stands.
  const std::string maxSize = std::to_string(SearchTasks::MaxSize);
  for (size_t i = 0; i < args.size(); ++i) {
    std::string value;
    bool missing = false;
    if (!Option(args, i, "--size", value, missing)) continue;
    if (missing) return "--size needs a number from 1 to " + maxSize;
    if (!ParseInt(value, o.size) || o.size < 1 || o.size > SearchTasks::MaxSize)
      return "--size takes a number from 1 to " + maxSize + ", not '" + value + "'";
    o.sizeGiven = true;
  }

  bool sum = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    bool missing = false;
    if (sum && a.rfind("-", 0) != 0) {
      o.sumFiles.push_back(a);
    } else if (a == "--sum") {
      sum = o.engineOptions = true;
    } else if (a == "--count") {
      o.count = true;
    } else if (a == "--list") {
      o.list = true;
    } else if (a == "--steps") {
      o.steps = true;
    } else if (a == "--min") {
      o.min = o.engineOptions = true;
    } else if (a == "--distinct") {
      o.distinct = o.engineOptions = true;
    } else if (a == "--no-symmetry") {
      o.symmetry = false;
      o.engineOptions = true;
    } else if (a == "--json") {
      o.json = o.engineOptions = true;
    } else if (Option(args, i, "--size", value, missing)) {
      // read above
    } else if (Option(args, i, "--queens", value, missing)) {
      const std::string range = "from 1 to " + std::to_string(o.size);
      if (missing) return "--queens needs a number " + range;
      if (!ParseInt(value, o.queens) || o.queens < 1 || o.queens > o.size)
        return "--queens takes a number " + range + ", not '" + value + "'";
    } else if (Option(args, i, "--notation", value, missing)) {
      if (value != "chess" && value != "pairs") return "--notation takes chess or pairs, not '" + value + "'";
      o.pairs = value == "pairs";
      o.engineOptions = true;
    } else if (Option(args, i, "--threads", value, missing)) {
      if (missing) return "--threads needs a number from 1 to 256";
      if (!ParseInt(value, o.threads) || o.threads < 1 || o.threads > 256)
        return "--threads takes a number from 1 to 256, not '" + value + "'";
      o.engineOptions = true;
    } else if (Option(args, i, "--part", value, missing)) {
      if (missing) return "--part needs I/K, the I-th of K parts";
      const size_t slash = value.find('/');
      if (slash == std::string::npos || !ParseInt(value.substr(0, slash), o.part) ||
          !ParseInt(value.substr(slash + 1), o.parts) || o.parts < 1 || o.parts > MostParts || o.part < 1 ||
          o.part > o.parts)
        return "--part takes I/K with 1 <= I <= K, not '" + value + "'";
      o.engineOptions = true;
    } else if (a.rfind("-", 0) == 0) {
      return "unknown option '" + a + "'";
    } else {
      return "unexpected argument '" + a + "'";
    }
  }
  if (o.count && o.list) return "--count and --list cannot be used together";
  if (sum && o.sumFiles.empty()) return "--sum needs the files the parts wrote";
  if (sum && (o.list || o.count || o.parts > 1)) return "--sum takes only files (and --json)";
  if (o.list && o.distinct) return "--distinct counts; it cannot be used with --list";
  if (o.list && o.json) return "--json prints counts; it cannot be used with --list";
  if (o.steps && !o.windowSearch())
    return "--steps counts the steps of the window's search; it cannot be used with the engine's options";
  return {};
}
