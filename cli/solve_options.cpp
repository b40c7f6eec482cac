// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve's command line through CLI11: each option once, with its help
// text and the check of its value (CLI::Range, CLI::CheckedTransformer); which
// options go together by needs() and excludes(); the few rules that hang on
// values in the app's final callback; and one failure message that words
// every refusal. --help and --version answer as soon as they are read, so
// that they answer even after a mistyped option.
#include "cli/solve_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "cli/part_number.h"
#include "cli/solve_help.h"
#include "core/cover_search.h"
#include "notation/board_geometry.h"

const char* const kSolveUsage =
    "usage: queens-solve [--size N] [--count | --list] [--min] [--distinct] [--queens N] [--json]"
    " [--no-symmetry] [--notation chess|pairs] [--threads T] [--part I/K] [--steps] [--search window|engine|cut]"
    " [--svg FILE|DIR]"
    " | --sum FILE|DIR|-... [--verify-sample N] | --check PART | --verify PART | --help | --version\n";

int ThreadsToRun(int asked) { return asked > 0 ? asked : std::clamp(UsableProcessors(), 1, MostThreads); }

namespace {

// A refusal in queens-solve's words. Thrown by a check, it passes through
// CLI11 as it is (a CLI::ValidationError would get the option's name put
// before it).
class Refusal : public CLI::ParseError {
 public:
  explicit Refusal(std::string message)
      : CLI::ParseError("Refusal", std::move(message), CLI::ExitCodes::ValidationError) {}
};

// "chess or pairs", "window, engine or cut".
template <typename Value>
std::string Choices(const std::vector<std::pair<std::string, Value>>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i].first;
  }
  return text;
}

// A whole number from 1 to most(), in digits (CLI11 alone would read 010 as
// eight and 0x10 as sixteen), within CLI::Range. most is asked when the value
// is read: --queens is checked against the board size read before it.
CLI::Validator NumberFrom1To(const std::string& name, std::function<int()> most) {
  return {[name, most = std::move(most)](std::string& text) {
            int value = 0;
            std::string digits = ParseWholeNumber(text, value) ? std::to_string(value) : std::string();
            if (digits.empty() || !CLI::Range(1, most())(digits).empty())
              throw Refusal(name + " takes a number from 1 to " + std::to_string(most()) + ", not '" + text + "'");
            text = digits;
            return std::string();
          },
          "", ""};
}

// One of the names, turned into its value by CLI::CheckedTransformer.
template <typename Value>
CLI::Validator OneOf(const std::string& name, const std::vector<std::pair<std::string, Value>>& names) {
  const CLI::Validator member = CLI::CheckedTransformer(names);
  return {[name, member, choices = Choices(names)](std::string& text) {
            const std::string given = text;
            if (!member(text).empty()) throw Refusal(name + " takes " + choices + ", not '" + given + "'");
            return std::string();
          },
          "", ""};
}

// A file's or folder's name; an empty one is none.
CLI::Validator Named(const std::string& refusal) {
  return {[refusal](std::string& text) {
            if (text.empty()) throw Refusal(refusal);
            return std::string();
          },
          "", ""};
}

// A flag takes no value: --count=yes is a mistake, not a count. (Without a
// value, CLI11 gives a flag "true".)
CLI::Validator NoValue(const std::string& name) {
  return {[name](std::string& text) {
            if (text != "true") throw Refusal(name + " takes no value");
            return std::string();
          },
          "", ""};
}

// What goes together: the option given needs every partner (needs()), or
// none of them may be given with it (excludes()). The failure message says
// the sentence of the first rule broken, in this order.
struct Rule {
  enum Kind : uint8_t { Needs, Excludes } kind;
  std::string option;
  std::vector<std::string> partners;
  // Says what is wrong; partner: the partner given (excludes) or missing (needs).
  std::function<std::string(const CLI::Option& option, const CLI::Option& partner)> say;
};

std::function<std::string(const CLI::Option&, const CLI::Option&)> Saying(std::string sentence) {
  return [sentence = std::move(sentence)](const CLI::Option&, const CLI::Option&) { return sentence; };
}

// The options only the engine runs, as --help names them.
const std::vector<std::string> EngineOptions = {
    "--min",   "--distinct", "--json",          "--no-symmetry", "--notation", "--threads",
    "--part",  "--sum",      "--verify-sample", "--verify",      "--check",    "--accept-undigested"};

std::vector<Rule> Rules() {
  // What makes a search or shapes its output: what the part readers do not take.
  const std::vector<std::string> searching = {"--list",   "--count",  "--min", "--distinct", "--no-symmetry", "--steps",
                                              "--queens", "--notation", "--search", "--svg",  "--json"};
  const auto plus = [](std::vector<std::string> names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const auto notWithSvg = [](const CLI::Option&, const CLI::Option& partner) {
    return partner.get_name() + " cannot be used with --svg, which draws the coverings a listing finds";
  };
  return {
      // Words that are no option are files of --sum, or unexpected.
      {Rule::Needs, "files", {"--sum"},
       [](const CLI::Option& strays, const CLI::Option&) {
         return "unexpected argument '" + strays.results().front() + "'";
       }},
      {Rule::Excludes, "--steps", EngineOptions,
       Saying("--steps counts the steps of the window's search; it cannot be used with the engine's options")},
      {Rule::Excludes, "--count", {"--list"}, Saying("--count and --list cannot be used together")},
      {Rule::Excludes, "--check", plus(searching, {"--threads", "--sum", "--verify", "--verify-sample"}),
       Saying("--check takes only a part file (and --size, --part, --accept-undigested)")},
      {Rule::Excludes, "--verify", plus(searching, {"--size", "--part", "--sum", "--verify-sample"}),
       Saying("--verify takes only a part file (and --threads, --accept-undigested)")},
      {Rule::Needs, "--verify-sample", {"--sum"}, Saying("--verify-sample counts parts of a sum again; it needs --sum")},
      // (--threads with --sum counts the parts of --verify-sample: a rule of the final callback.)
      {Rule::Excludes, "--sum",
       {"--list", "--count", "--min", "--distinct", "--no-symmetry", "--steps", "--size", "--queens", "--notation",
        "--part", "--search", "--svg"},
       Saying("--sum takes only files (and --json)")},
      {Rule::Needs, "--svg-labels", {"--svg"}, Saying("--svg-labels names the squares of --svg's pictures; it needs --svg")},
      {Rule::Excludes, "--svg", {"--count", "--json", "--distinct", "--no-symmetry", "--threads"}, notWithSvg},
      {Rule::Excludes, "--list", {"--distinct"}, Saying("--distinct counts; it cannot be used with --list")},
      {Rule::Excludes, "--list", {"--json"}, Saying("--json prints counts; it cannot be used with --list")},
      {Rule::Excludes, "--list", {"--no-symmetry"},
       Saying("--no-symmetry cannot be used with --list, which tries every square already")},
      {Rule::Excludes, "--list", {"--threads"}, Saying("--threads cannot be used with --list, which runs on one thread")},
  };
}

// The option's part of --help: its lines, each at most 60 characters; a blank
// line starts another form of the option (see solve_help.h).
std::string Help(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The sentence for a value that is missing, by option; CLI11 finds it
// missing only at the end of the line, since it takes the next word as the
// value whatever it is.
struct ValueNeeded {
  std::string option;
  std::function<std::string()> say;
};

// queens-solve's command line as CLI11 reads it, into options.
class SolveParser {
 public:
  explicit SolveParser(SolveOptions& options);

  // Reads args; throws what CLI11 throws, and Refusal.
  void parse(const std::vector<std::string>& args);
  // The failure message of error: "queens-solve: why" and the usage.
  std::string failureMessage(const CLI::Error& error) const;

  CLI::App app;

 private:
  bool given(const std::string& name) const { return app.get_option(name)->count() > 0; }
  // Refuses the options the search named does not run; a search of another name is refused after.
  void searchRuns(const std::string& search) const;
  void decide();  // the rules that hang on values, and what the options choose

  SolveOptions& o_;
  bool noSymmetry_ = false;
  std::string part_;  // "I/K", read into o_.part and o_.parts
  std::vector<std::string> args_;
  std::vector<std::string> strays_;  // words that are no option: files of --sum
  std::vector<Rule> rules_ = Rules();
  std::vector<ValueNeeded> valuesNeeded_;
};

SolveParser::SolveParser(SolveOptions& o)
    : app("Finds every way to cover an n-by-n chessboard with queens that do not attack\n"
          "each other: every square holds a queen or is attacked by one.\n",
          "queens-solve"),
      o_(o) {
  const std::string maxSide = std::to_string(notation::EngineMaxSide);
  const auto flag = [&](const std::string& name, bool& into, const std::string& help) {
    return app.add_flag(name, into, help)->check(NoValue(name));
  };
  // A value given once: twice is a mistake, not a choice (CLI11 throws).
  const auto value = [&](const std::string& name, auto& into, const std::string& valueName, const std::string& help,
                         std::function<std::string()> needs) {
    valuesNeeded_.push_back({name, std::move(needs)});
    return app.add_option(name, into, help)->option_text(valueName)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  };

  // In the order --help lists them; --size before --queens, which is checked against it.
  value("--size", o.side, "N",
        Help({"the board is N by N squares, 1 to " + maxSide + " (default 8); past " +
                  std::to_string(notation::MaxSide),
              "the engine only counts"}),
        [=] { return "--size needs a number from 1 to " + maxSide; })
      ->transform(NumberFrom1To("--size", [] { return notation::EngineMaxSide; }));
  flag("--list", o.list,
       Help({"print each covering on a line (the default of the window's",
             "search), or a line saying that there is none"}));
  flag("--count", o.count,
       Help({"print how many coverings have each number of queens, the",
             "fewest number, and the total (the default of the engine)"}));
  flag("--min", o.min,
       Help({"only the fewest number of queens that cover the board, and",
             "the coverings with that many (with --list: list only those)"}));
  flag("--distinct", o.distinct,
       Help({"also count coverings up to the board's rotations and", "reflections (not with --list)"}));
  value("--queens", o.queens, "N",
        Help({"only coverings with at most N queens, N at most the board",
              "size; with --min, the fewest up to N, or a line saying", "that no covering uses at most N queens"}),
        [&o] { return "--queens needs a number from 1 to " + std::to_string(o.side); })
      ->transform(NumberFrom1To("--queens", [&o] { return o.side; }));
  flag("--json", o.json,
       Help({"print the counts as one JSON object, with its SHA-256", "digest (not with --list)"}));
  flag("--no-symmetry", noSymmetry_,
       Help({"try the first queen on every square, not on one square of",
             "each set that rotations and reflections map onto each",
             "other: about eight times slower, the same counts, found",
             "another way (to check a long count; not with --list)"}));
  const std::vector<std::pair<std::string, bool>> notations = {{"chess", false}, {"pairs", true}};
  value("--notation", o.pairs, "chess|pairs",
        Help({"how --list names squares: chess names, a1 at the bottom",
              "left, files a to z left to right, ranks 1 to N bottom to",
              "top (the engine's default); or pairs (column,row),", "column 1 the left edge, row 1 the top (the window",
              "search's)"}),
        [=] { return "--notation needs " + Choices(notations); })
      ->transform(OneOf("--notation", notations));
  value("--threads", o.threads, "T",
        Help({"use T threads, 1 to " + std::to_string(MostThreads) + " (default: every core the program",
              "may run on; the window's search runs on one)"}),
        [] { return "--threads needs a number from 1 to " + std::to_string(MostThreads); })
      ->transform(NumberFrom1To("--threads", [] { return MostThreads; }));
  value("--part", part_, "I/K",
        Help({"run only the I-th of K fixed, disjoint parts of the search,",
              "K at most " + std::to_string(MostParts) + "; run all K (on any machines) with",
              "--json and add them up with --sum"}),
        [] { return std::string("--part needs I/K, the I-th of K parts"); })
      ->check(CLI::Validator(
          [&o](std::string& text) {
            if (!ParsePartNumber(text, o.part, o.parts))
              throw Refusal("--part takes I/K with 1 <= I <= K <= " + std::to_string(MostParts) + ", not '" + text +
                            "'");
            return std::string();
          },
          "", ""));
  // Any number of files, until the next option; a bare --sum gives CLI11 one empty value.
  app.add_option("--sum", o.sumFiles,
                 Help({"add up the --json outputs of the K parts of one search:",
                       "files, folders (every *.json part in them) or - (the",
                       "names of the files on standard input, one a line); names",
                       "the parts that are missing, and refuses a part that is",
                       "empty, carries no digest, or does not match its digest.",
                       "The sum carries the digest of its parts' digests",
                       "(\"parts_sha256\"), so that it names what it was made of"}))
      ->option_text("FILE|DIR|-...")
      ->expected(0, -1);
  value("--verify-sample", o.verifySample, "N",
        Help({"with --sum: count N of the parts, chosen at random, again",
              "and refuse the sum when one differs (--threads T for the", "counts)"}),
        [] { return "--verify-sample needs a number from 1 to " + std::to_string(MostParts); })
      ->transform(NumberFrom1To("--verify-sample", [] { return MostParts; }));
  value("--check", o.checkFile, "PART",
        Help({"say whether PART is a whole part file (or sum) whose",
              "digest matches; with --size N and --part I/K, also that", "it is part I/K of the count on N by N"}),
        [] { return std::string("--check needs a part file"); })
      ->check(Named("--check needs a part file"));
  value("--verify", o.verifyFile, "PART",
        Help({"count the part again and compare: the same search cut the",
              "same way counts the same numbers on any machine"}),
        [] { return std::string("--verify needs a part file"); })
      ->check(Named("--verify needs a part file"));
  flag("--accept-undigested", o.acceptUndigested,
       Help({"with --sum, --check or --verify: take parts without a",
             "digest (written before parts carried one), with a warning"}));
  flag("--steps", o.steps,
       Help({"run the window's search and also print the steps it took",
             "and the slices of " + std::to_string(CoverSearch::StepsPerSlice) + " steps the window runs"}));
  const std::vector<std::pair<std::string, SearchKind>> searches = {
      {"window", SearchKind::Window}, {"engine", SearchKind::Engine}, {"cut", SearchKind::Cut}};
  std::string searchNames;
  for (const auto& [name, kind] : searches) searchNames += (searchNames.empty() ? "" : "|") + name;
  value("--search", o.search, searchNames, Help({"which search answers (see below)"}),
        [=] { return "--search needs " + Choices(searches); })
      ->transform(OneOf("--search", searches))
      // A transform goes before those added earlier: this one reads the name, before it becomes the value.
      ->transform(CLI::Validator([this](std::string& text) { return searchRuns(text), std::string(); }, "", ""));
  value("--svg", o.svg, "FILE",
        Help({"also draw the first covering found as an SVG picture in",
              "FILE, and stop there: the board, the queens and their", "cover lines, in the window's colours", "",
              "DIR --list", "draw every covering listed, each in its own numbered file",
              "in the folder DIR (made if missing): 0001.svg, 0002.svg,", "... in the order of the listing"}),
        [] { return std::string("--svg needs a file, or with --list a folder"); })
      ->check(Named("--svg needs a file, or with --list a folder"));
  flag("--svg-labels", o.svgLabels,
       Help({"with --svg: name the files (a, b, ...) below the board and", "the ranks (1, 2, ...) left of it"}));
  // Read at once, wherever they stand: the rest of the line is not looked at.
  app.set_help_flag();
  app.add_flag_callback("--help,-h", [] { throw CLI::CallForHelp(); }, Help({"show this text"}))->trigger_on_parse();
  app.set_version_flag("--version", "queens-solve " QUEENS_VERSION, Help({"show the version"}))->trigger_on_parse();
  app.add_option("files", strays_)->expected(0, -1);

  for (const Rule& rule : rules_) {
    CLI::Option* option = app.get_option(rule.option);
    for (const std::string& partner : rule.partners) {
      if (rule.kind == Rule::Needs)
        option->needs(partner);
      else
        option->excludes(partner);
    }
  }
  app.callback([this] { decide(); });
  app.footer(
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
      "SIGTERM, 141 a closed pipe.\n");
  app.formatter_fn([](const CLI::App* shown, const std::string&, CLI::AppFormatMode) {
    return SolveHelpText(*shown, kSolveUsage);
  });
  app.failure_message([this](const CLI::App*, const CLI::Error& error) { return failureMessage(error); });
}

void SolveParser::parse(const std::vector<std::string>& args) {
  args_ = args;
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes a vector
  app.parse(reversed);
}

void SolveParser::searchRuns(const std::string& search) const {
  if (search == "engine") {
    if (given("--steps"))
      throw Refusal("--steps counts the steps of the window's search; it cannot be used with --search engine");
    return;
  }
  for (const std::string& name : EngineOptions)
    if (given(name))
      throw Refusal(name + " is an option of the engine; it cannot be used with --search " + search);
}

void SolveParser::decide() {
  std::erase(o_.sumFiles, std::string());
  // Words after --sum's files and another option are files too.
  o_.sumFiles.insert(o_.sumFiles.end(), strays_.begin(), strays_.end());
  const bool sum = given("--sum");
  if (sum && o_.sumFiles.empty()) throw Refusal("--sum needs the files the parts wrote");
  if (sum && given("--threads") && !given("--verify-sample")) throw Refusal("--sum takes only files (and --json)");
  if (o_.acceptUndigested && !sum && !given("--verify") && !given("--check"))
    throw Refusal("--accept-undigested is for the parts that --sum, --verify or --check read");

  const bool engineOptions =
      std::any_of(EngineOptions.begin(), EngineOptions.end(), [this](const std::string& name) { return given(name); });
  if (!given("--search"))
    o_.search = (!given("--size") || o_.steps) && !engineOptions ? SearchKind::Window : SearchKind::Engine;
  o_.symmetry = !noSymmetry_;
  o_.sizeGiven = given("--size");
  o_.partGiven = given("--part");
  if (!o_.svg.empty()) {
    o_.firstOnly = !o_.list;
    o_.list = true;
  }
  // Squares past the 26th file have no name: larger boards are only counted.
  if (o_.side > notation::MaxSide && (o_.list || o_.search != SearchKind::Engine))
    throw Refusal("a board past " + std::to_string(notation::MaxSide) + " by " + std::to_string(notation::MaxSide) +
                  " is only counted by the engine: not listed, drawn, or searched by the window's search");
  // --notation chooses the engine, which counts unless --list is given.
  if (given("--notation") && !o_.list)
    throw Refusal("--notation names the squares that --list prints; it cannot be used with a count");
}

std::string SolveParser::failureMessage(const CLI::Error& error) const {
  const auto said = [&]() -> std::string {
    if (dynamic_cast<const Refusal*>(&error) != nullptr) return error.what();
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr) {
      for (const Rule& rule : rules_) {
        const CLI::Option& option = *app.get_option(rule.option);
        if (option.count() == 0) continue;
        for (const std::string& name : rule.partners) {
          const CLI::Option& partner = *app.get_option(name);
          if ((partner.count() == 0) == (rule.kind == Rule::Needs)) return rule.say(option, partner);
        }
      }
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
      for (const CLI::Option* option : app.get_options())
        if (option->get_multi_option_policy() == CLI::MultiOptionPolicy::Throw && option->count() > 1)
          return option->get_name() + " is given more than once; give it once";
      // Only the last word can miss its value ("--size", "--size="): CLI11
      // takes the next word as the value, whatever it is.
      for (const ValueNeeded& needed : valuesNeeded_)
        if (!args_.empty() && (args_.back() == needed.option || args_.back() == needed.option + "="))
          return needed.say();
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
      const std::vector<std::string> extras = app.remaining();
      if (!extras.empty()) return "unknown option '" + extras.front() + "'";
    }
    return error.what();  // none of the above: CLI11's own words
  };
  return "queens-solve: " + said() + "\n" + kSolveUsage;
}

}  // namespace

std::optional<int> ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& options, std::ostream& out,
                                     std::ostream& err) {
  SolveParser parser(options);
  try {
    parser.parse(args);
  } catch (const CLI::ParseError& e) {
    return parser.app.exit(e, out, err) == 0 ? 0 : 2;
  }
  return std::nullopt;
}
