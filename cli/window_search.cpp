// The window's search run to exhaustion, slice after slice, printing what it finds.
#include "cli/window_search.h"

#include <array>

#include "core/solver.h"

int RunWindowSearch(const SolveOptions& o, std::ostream& out) {
  const int queens = o.queens == 0 ? 8 : o.queens;
  Puzzle puzzle;
  puzzle.ClearBoard(static_cast<uint8_t>(queens));
  std::array<long, 9> bySize{};
  long steps = 0, slices = 0, total = 0;
  while (true) {
    steps += SearchSlice(puzzle);
    ++slices;
    if (puzzle.searchState == stExhausted) break;
    if (puzzle.searchState != stSolved) continue;
    ++total;
    ++bySize[puzzle.queenCount()];
    if (!o.count) {
      for (uint8_t k = 1; k <= puzzle.queenCount(); ++k) {
        const CellPos q = puzzle.placedQueen(k);
        out << (k > 1 ? " (" : "(") << int(q.col) << ',' << int(q.row) << ')';
      }
      out << '\n';
    }
  }
  if (o.count) {
    for (int n = 1; n <= queens; ++n) out << n << (n == 1 ? " queen: " : " queens: ") << bySize[n] << '\n';
    out << "total: " << total << '\n';
  }
  if (o.steps) out << "steps: " << steps << '\n' << "slices: " << slices << '\n';
  return 0;
}
