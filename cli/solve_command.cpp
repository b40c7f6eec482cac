#include "cli/solve_command.h"

#include <array>
#include <charconv>

#include "core/cover_search.h"

namespace {

constexpr const char* kUsage = "usage: queens-solve [--queens N] [--count | --list] [--steps]\n";

constexpr const char* kHelp =
    "Runs the covering search of the queens puzzle from an empty board, the same\n"
    "search that GO runs in the window, and goes on after every solution until\n"
    "every placement has been tried.\n"
    "\n"
    "  --queens N   use at most N queens, 1 to 8 (default 8)\n"
    "  --list       print each solution on a line: its squares as (column,row) in\n"
    "               the order the queens were placed; column 1 is the left edge,\n"
    "               row 1 the top (the default)\n"
    "  --count      print how many solutions had each number of queens, and the total\n"
    "  --steps      also print the steps the search took and the slices of 99\n"
    "               steps the window would run them in\n"
    "  --help       show this text\n"
    "\n"
    "A solution may use fewer than N queens: the search stops on every covered\n"
    "board it meets.\n";

struct Options {
  int queens = 8;
  bool count = false;
  bool list = false;
  bool steps = false;
  bool help = false;
};

// Fills options; returns an error message, or an empty string.
std::string Parse(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--count") {
      o.count = true;
    } else if (a == "--list") {
      o.list = true;
    } else if (a == "--steps") {
      o.steps = true;
    } else if (a == "--queens" || a.rfind("--queens=", 0) == 0) {
      std::string value;
      if (a == "--queens") {
        if (i + 1 == args.size()) return "--queens needs a number from 1 to 8";
        value = args[++i];
      } else {
        value = a.substr(9);
      }
      int n = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
      if (ec != std::errc{} || end != value.data() + value.size() || n < 1 || n > 8)
        return "--queens takes a number from 1 to 8, not '" + value + "'";
      o.queens = n;
    } else if (a.rfind("-", 0) == 0) {
      return "unknown option '" + a + "'";
    } else {
      return "unexpected argument '" + a + "'";
    }
  }
  if (o.count && o.list) return "--count and --list cannot be used together";
  return {};
}

}  // namespace

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Options o;
  if (const std::string error = Parse(args, o); !error.empty()) {
    err << "queens-solve: " << error << "\n" << kUsage;
    return 2;
  }
  if (o.help) {
    out << kUsage << "\n" << kHelp;
    return 0;
  }

  Board board;
  CoverSearch search(board);
  search.restart(o.queens);
  std::array<long, Board::MaxQueens + 1> bySize{};
  long steps = 0, slices = 0, total = 0;
  while (true) {
    steps += search.runSlice();
    ++slices;
    if (search.state() == CoverSearch::State::Exhausted) break;
    if (search.state() != CoverSearch::State::Solved) continue;
    ++total;
    ++bySize[static_cast<size_t>(board.queenCount())];
    if (!o.count) {
      const char* separator = "";
      for (Square q : board.placedQueens()) {
        out << separator << '(' << q.column() + 1 << ',' << q.row() + 1 << ')';
        separator = " ";
      }
      out << '\n';
    }
  }
  if (o.count) {
    for (int n = 1; n <= o.queens; ++n) out << n << (n == 1 ? " queen: " : " queens: ") << bySize[static_cast<size_t>(n)] << '\n';
    out << "total: " << total << '\n';
  }
  if (o.steps) out << "steps: " << steps << '\n' << "slices: " << slices << '\n';
  return 0;
}
