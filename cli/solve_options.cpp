// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Parsing queens-solve's command line with CLI11, then checking the values
// and what goes together. --help and --version win over everything else, so
// that they answer even after a mistyped option.
#include "cli/solve_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/json_report.h"
#include "cli/part_number.h"
#include "engine/queens_engine.h"
#include "core/cover_search.h"
#include "notation/board_geometry.h"

namespace {

struct SearchName {
  SearchKind kind;
  const char* name;
};
// The values of --search, as --help and the messages list them.
constexpr std::array SearchNames = {SearchName{SearchKind::Window, "window"}, SearchName{SearchKind::Engine, "engine"},
                                    SearchName{SearchKind::Cut, "cut"}};

std::string SearchChoices(const char* separator) {
  std::string text;
  for (size_t i = 0; i < SearchNames.size(); ++i) {
    if (i > 0) text += i + 1 == SearchNames.size() && std::string_view(separator) == ", " ? " or " : separator;
    text += SearchNames[i].name;
  }
  return text;
}

}  // namespace

const char* const kSolveUsage =
    "usage: queens-solve [--size N] [--count | --list] [--min] [--distinct] [--queens N] [--json]"
    " [--no-symmetry] [--notation chess|pairs] [--threads T] [--part I/K] [--steps] [--search window|engine|cut]"
    " [--svg FILE|DIR]"
    " | --sum FILE|DIR|-... [--verify-sample N] | --check PART | --verify PART | --help | --version\n";

namespace {

// One option of --help: as the list shows it, and its description, a line
// of at most 60 characters each.
struct HelpRow {
  std::string option;
  std::vector<std::string> lines;
};

// The options --help lists, in its order.
std::vector<HelpRow> HelpRows() {
  return {
      {"--size N",
       {"the board is N by N squares, 1 to " + std::to_string(notation::EngineMaxSide) + " (default 8); past " +
            std::to_string(notation::MaxSide),
        "the engine only counts"}},
      {"--list",
       {"print each covering on a line (the default of the window's", "search), or a line saying that there is none"}},
      {"--count",
       {"print how many coverings have each number of queens, the",
        "fewest number, and the total (the default of the engine)"}},
      {"--min",
       {"only the fewest number of queens that cover the board, and",
        "the coverings with that many (with --list: list only those)"}},
      {"--distinct", {"also count coverings up to the board's rotations and", "reflections (not with --list)"}},
      {"--queens N",
       {"only coverings with at most N queens, N at most the board",
        "size; with --min, the fewest up to N, or a line saying", "that no covering uses at most N queens"}},
      {"--json", {"print the counts as one JSON object, with its SHA-256", "digest (not with --list)"}},
      {"--no-symmetry",
       {"try the first queen on every square, not on one square of",
        "each set that rotations and reflections map onto each",
        "other: about eight times slower, the same counts, found",
        "another way (to check a long count; not with --list)"}},
      {"--notation chess|pairs",
       {"how --list names squares: chess names, a1 at the bottom",
        "left, files a to z left to right, ranks 1 to N bottom to",
        "top (the engine's default); or pairs (column,row),", "column 1 the left edge, row 1 the top (the window",
        "search's)"}},
      {"--threads T",
       {"use T threads, 1 to " + std::to_string(MostThreads) + " (default: every core the program",
        "may run on; the window's search runs on one)"}},
      {"--part I/K",
       {"run only the I-th of K fixed, disjoint parts of the search,",
        "K at most " + std::to_string(MostParts) + "; run all K (on any machines) with",
        "--json and add them up with --sum"}},
      {"--sum FILE|DIR|-...",
       {"add up the --json outputs of the K parts of one search:",
        "files, folders (every *.json part in them) or - (the",
        "names of the files on standard input, one a line); names",
        "the parts that are missing, and refuses a part that is",
        "empty, carries no digest, or does not match its digest.",
        "The sum carries the digest of its parts' digests",
        "(\"parts_sha256\"), so that it names what it was made of"}},
      {"--verify-sample N",
       {"with --sum: count N of the parts, chosen at random, again",
        "and refuse the sum when one differs (--threads T for the", "counts)"}},
      {"--check PART",
       {"say whether PART is a whole part file (or sum) whose",
        "digest matches; with --size N and --part I/K, also that", "it is part I/K of the count on N by N"}},
      {"--verify PART",
       {"count the part again and compare: the same search cut the",
        "same way counts the same numbers on any machine"}},
      {"--accept-undigested",
       {"with --sum, --check or --verify: take parts without a",
        "digest (written before parts carried one), with a warning"}},
      {"--steps",
       {"run the window's search and also print the steps it took",
        "and the slices of " + std::to_string(CoverSearch::StepsPerSlice) + " steps the window runs"}},
      {"--search " + SearchChoices("|"), {"which search answers (see below)"}},
      {"--svg FILE",
       {"also draw the first covering found as an SVG picture in",
        "FILE, and stop there: the board, the queens and their", "cover lines, in the window's colours"}},
      {"--svg DIR --list",
       {"draw every covering listed, each in its own numbered file",
        "in the folder DIR (made if missing): 0001.svg, 0002.svg,", "... in the order of the listing"}},
      {"--svg-labels",
       {"with --svg: name the files (a, b, ...) below the board and", "the ranks (1, 2, ...) left of it"}},
      {"--help", {"show this text"}},
      {"--version", {"show the version"}},
  };
}

// The rows as --help lists them: the option in a column of 16, its lines
// beside it; an option too wide for the column on a line of its own.
std::string HelpList() {
  constexpr size_t OptionColumn = 16;
  const std::string indent(2 + OptionColumn, ' ');
  std::string text;
  for (const HelpRow& row : HelpRows()) {
    text += "  " + row.option;
    size_t first = 0;
    if (row.option.size() < OptionColumn) {
      text += std::string(OptionColumn - row.option.size(), ' ') + row.lines[0] + "\n";
      first = 1;
    } else {
      text += "\n";
    }
    for (size_t i = first; i < row.lines.size(); ++i) text += indent + row.lines[i] + "\n";
  }
  return text;
}

}  // namespace

std::string SolveHelp() {
  // "Usage:" as help2man knows it, so that the manual page does not repeat it.
  return "U" + std::string(kSolveUsage).substr(1) +
         "\n"
         "Finds every way to cover an n-by-n chessboard with queens that do not attack\n"
         "each other: every square holds a queen or is attacked by one.\n"
         "\n" +
         HelpList() +
         "\n"
         "Three searches answer, and find the same coverings. The window's own\n"
         "step-by-step search (--search window) lists the solutions in the order GO\n"
         "finds them, as (column,row) pairs, and --steps counts its steps. The\n"
         "window's search with its cut (--search cut) finds them in the same order in\n"
         "fewer steps: it puts no queen down where no covering can follow. The engine\n"
         "for every board size (--search engine) counts fastest, the same way for\n"
         "every size.\n"
         "Without --search, the engine answers when any of --min, --distinct, --json,\n"
         "--no-symmetry, --notation, --threads, --part or --sum is given, or --size\n"
         "without --steps; otherwise the window's search does.\n"
         "\n"
         "A part's digest catches a part changed after it was written, by accident or\n"
         "by a tool; no more: anyone can compute a digest. --verify and --verify-sample\n"
         "catch a forged or faulty part, by counting it again.\n"
         "\n"
         "A long run shows its progress on a terminal; Ctrl-C (or SIGTERM) stops it.\n"
         "Output to a closed pipe (queens-solve --list | head) ends the program\n"
         "quietly, as other Unix tools end: by SIGPIPE, status 141 in the shell.\n"
         "--svg writes only a regular file (or one that a symbolic link leads to), whole\n"
         "or not at all; it refuses a folder, a device, a FIFO or a socket.\n"
         "\n"
         "Exit status: 0 done, 1 the output could not be written, 2 bad usage or parts\n"
         "that do not add up or do not check, 130 stopped by Ctrl-C, 143 stopped by\n"
         "SIGTERM, 141 a closed pipe.\n";
}

namespace {

bool ParseInt(const std::string& text, int& value) { return ParseWholeNumber(text, value); }

// The options that take a value: where it goes, and what to say when it is missing.
struct ValueOption {
  const char* name;
  std::string value;
  CLI::Option* option = nullptr;
  bool given() const { return option->count() > 0; }
};

}  // namespace

std::string ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& o) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") o.help = true;
    if (a == "--version") o.version = true;
  }
  if (o.help || o.version) return {};

  const std::string maxSide = std::to_string(notation::EngineMaxSide);
  CLI::App app;
  app.set_help_flag();  // --help is answered above
  app.allow_extras();   // unknown options and stray arguments are named below, in their order
  ValueOption size{"--size", {}}, queens{"--queens", {}}, notation{"--notation", {}}, threads{"--threads", {}},
      part{"--part", {}}, search{"--search", {}}, svg{"--svg", {}}, verify{"--verify", {}},
      verifySample{"--verify-sample", {}}, check{"--check", {}};
  std::array<ValueOption*, 10> values = {&size,   &queens, &notation, &threads,      &part,
                                         &search, &svg,    &verify,   &verifySample, &check};
  for (ValueOption* v : values)
    v->option = app.add_option(v->name, v->value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  // Every kind of option that only the engine runs, for the choice of search.
  bool noSymmetry = false;
  const std::array<std::pair<const char*, bool*>, 9> flags = {
      std::pair{"--count", &o.count},   std::pair{"--list", &o.list},   std::pair{"--steps", &o.steps},
      std::pair{"--min", &o.min},       std::pair{"--distinct", &o.distinct}, std::pair{"--json", &o.json},
      std::pair{"--no-symmetry", &noSymmetry}, std::pair{"--accept-undigested", &o.acceptUndigested},
      std::pair{"--svg-labels", &o.svgLabels}};
  // A flag takes no value: --count=yes is a mistake, not a count.
  for (const auto& [name, flag] : flags) app.add_flag(name, *flag)->disable_flag_override();
  // Any number of files: a negative most is CLI11's "no limit".
  CLI::Option* sum = app.add_option("--sum", o.sumFiles)->expected(0, -1);

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch& e) {
    const std::string what = e.what();
    for (const ValueOption* v : values)
      if (what.rfind(std::string(v->name) + ":", 0) == 0) {
        const std::string name = v->name;
        if (v == &size) return name + " needs a number from 1 to " + maxSide;
        if (v == &queens) return name + " needs a number from 1 to " + std::to_string(o.side);
        if (v == &notation) return name + " needs chess or pairs";
        if (v == &threads) return name + " needs a number from 1 to " + std::to_string(MostThreads);
        if (v == &part) return name + " needs I/K, the I-th of K parts";
        if (v == &svg) return name + " needs a file, or with --list a folder";
        if (v == &verify || v == &check) return name + " needs a part file";
        if (v == &verifySample) return name + " needs a number from 1 to " + std::to_string(MostParts);
        return name + " needs " + SearchChoices(", ");
      }
    // CLI11 names a flag given a value without its dashes.
    for (const auto& [name, flag] : flags)
      if (what.rfind(std::string(name + 2) + " ", 0) == 0) return std::string(name) + " takes no value";
    return what;
  } catch (const CLI::ParseError& e) {
    return e.what();
  }
  // A bare --sum leaves CLI11 one empty value.
  std::erase(o.sumFiles, std::string());
  // Stray words after --sum's files and another option are files too.
  for (const std::string& a : app.remaining()) {
    if (a.rfind("-", 0) == 0 && a != "-") return "unknown option '" + a + "'";
    if (!*sum) return "unexpected argument '" + a + "'";
    o.sumFiles.push_back(a);
  }
  for (const ValueOption* v : values)
    if (v->option->count() > 1) return std::string(v->name) + " is given more than once; give it once";

  // The board size first, so that --queens is checked against it wherever it stands.
  if (size.given() && (!ParseInt(size.value, o.side) || o.side < 1 || o.side > notation::EngineMaxSide))
    return "--size takes a number from 1 to " + maxSide + ", not '" + size.value + "'";
  if (queens.given() && (!ParseInt(queens.value, o.queens) || o.queens < 1 || o.queens > o.side))
    return "--queens takes a number from 1 to " + std::to_string(o.side) + ", not '" + queens.value + "'";
  if (notation.given() && notation.value != "chess" && notation.value != "pairs")
    return "--notation takes chess or pairs, not '" + notation.value + "'";
  o.pairs = notation.value == "pairs";
  if (threads.given() && (!ParseInt(threads.value, o.threads) || o.threads < 1 || o.threads > MostThreads))
    return "--threads takes a number from 1 to " + std::to_string(MostThreads) + ", not '" + threads.value + "'";
  if (part.given()) {
    if (!ParsePartNumber(part.value, o.part, o.parts))
      return "--part takes I/K with 1 <= I <= K <= " + std::to_string(MostParts) + ", not '" + part.value + "'";
  }
  if (verifySample.given() &&
      (!ParseInt(verifySample.value, o.verifySample) || o.verifySample < 1 || o.verifySample > MostParts))
    return "--verify-sample takes a number from 1 to " + std::to_string(MostParts) + ", not '" + verifySample.value +
           "'";
  o.symmetry = !noSymmetry;
  o.sizeGiven = size.given();
  o.partGiven = part.given();
  o.verifyFile = verify.value;
  o.checkFile = check.value;

  // The options only the engine runs, in the order --help names them.
  const std::array<std::pair<const char*, bool>, 12> engineOnly = {
      std::pair{"--min", o.min},          std::pair{"--distinct", o.distinct}, std::pair{"--json", o.json},
      std::pair{"--no-symmetry", noSymmetry}, std::pair{"--notation", notation.given()},
      std::pair{"--threads", threads.given()}, std::pair{"--part", part.given()}, std::pair{"--sum", bool(*sum)},
      std::pair{"--verify-sample", verifySample.given()}, std::pair{"--verify", verify.given()},
      std::pair{"--check", check.given()}, std::pair{"--accept-undigested", o.acceptUndigested}};
  const auto firstEngineOption = std::find_if(engineOnly.begin(), engineOnly.end(), [](const auto& e) { return e.second; });
  const bool engineOptions = firstEngineOption != engineOnly.end();
  if (search.given()) {
    const auto named = std::find_if(SearchNames.begin(), SearchNames.end(),
                                    [&](const SearchName& s) { return search.value == s.name; });
    if (named == SearchNames.end()) return "--search takes " + SearchChoices(", ") + ", not '" + search.value + "'";
    o.search = named->kind;
    if (o.search != SearchKind::Engine && engineOptions)
      return std::string(firstEngineOption->first) + " is an option of the engine; it cannot be used with --search " +
             search.value;
    if (o.search == SearchKind::Engine && o.steps)
      return "--steps counts the steps of the window's search; it cannot be used with --search engine";
  } else {
    o.search = (!size.given() || o.steps) && !engineOptions ? SearchKind::Window : SearchKind::Engine;
    if (o.steps && engineOptions)
      return "--steps counts the steps of the window's search; it cannot be used with the engine's options";
  }

  if (o.count && o.list) return "--count and --list cannot be used together";
  // What reads parts: --check, --verify and --sum, each with the few options it takes.
  const bool searchOptions = o.list || o.count || o.min || o.distinct || noSymmetry || o.steps || queens.given() ||
                             notation.given() || search.given() || svg.given() || o.json;
  if (check.given()) {
    if (check.value.empty()) return "--check needs a part file";
    if (searchOptions || threads.given() || *sum || verify.given() || verifySample.given())
      return "--check takes only a part file (and --size, --part, --accept-undigested)";
    return {};
  }
  if (verify.given()) {
    if (verify.value.empty()) return "--verify needs a part file";
    if (searchOptions || size.given() || part.given() || *sum || verifySample.given())
      return "--verify takes only a part file (and --threads, --accept-undigested)";
    return {};
  }
  if (verifySample.given() && !*sum) return "--verify-sample counts parts of a sum again; it needs --sum";
  if (o.acceptUndigested && !*sum) return "--accept-undigested is for the parts that --sum, --verify or --check read";
  if (*sum && o.sumFiles.empty()) return "--sum needs the files the parts wrote";
  // (--threads counts the parts of --verify-sample again.)
  if (*sum && (o.list || o.count || o.min || o.distinct || noSymmetry || o.steps || size.given() || queens.given() ||
               notation.given() || (threads.given() && !verifySample.given()) || part.given() || search.given() ||
               svg.given()))
    return "--sum takes only files (and --json)";
  if (o.svgLabels && !svg.given()) return "--svg-labels names the squares of --svg's pictures; it needs --svg";
  if (svg.given()) {
    const std::array<std::pair<const char*, bool>, 5> notWithSvg = {
        std::pair{"--count", o.count}, std::pair{"--json", o.json}, std::pair{"--distinct", o.distinct},
        std::pair{"--no-symmetry", noSymmetry}, std::pair{"--threads", threads.given()}};
    for (const auto& [name, given] : notWithSvg)
      if (given) return std::string(name) + " cannot be used with --svg, which draws the coverings a listing finds";
    if (svg.value.empty()) return "--svg needs a file, or with --list a folder";
    o.svg = svg.value;
    o.firstOnly = !o.list;
    o.list = true;
  }
  if (o.list && o.distinct) return "--distinct counts; it cannot be used with --list";
  if (o.list && o.json) return "--json prints counts; it cannot be used with --list";
  if (o.list && noSymmetry) return "--no-symmetry cannot be used with --list, which tries every square already";
  if (o.list && threads.given()) return "--threads cannot be used with --list, which runs on one thread";
  // Squares past the 26th file have no name: larger boards are only counted.
  if (o.side > notation::MaxSide && (o.list || o.search != SearchKind::Engine))
    return "a board past " + std::to_string(notation::MaxSide) + " by " + std::to_string(notation::MaxSide) +
           " is only counted by the engine: not listed, drawn, or searched by the window's search";
  // --notation chooses the engine, which counts unless --list is given.
  if (notation.given() && !o.list)
    return "--notation names the squares that --list prints; it cannot be used with a count";
  return {};
}
