// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's search run to exhaustion, slice after slice, printing what it finds.
#include "cli/window_search.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "cli/cover_command.h"
#include "cli/text_report.h"
#include "core/cover_search.h"
#include "engine/queens_engine.h"
#include "notation/board_notation.h"

int RunWindowSearch(const SolveOptions& o, std::ostream& out, std::ostream& err, const std::atomic<bool>* stop,
                    CoveringPictures* pictures) {
  Board board(o.side);
  const int queens = o.queens == 0 ? board.maxQueens() : o.queens;
  CoverSearch search(board);
  // A listing runs on one thread, as --help says (--threads is the
  // engine's): the cut's tests stay on this one too. The steps are the same.
  search.setHelpers(0);
  search.setCut(o.search == SearchKind::Cut);
  search.restart(queens);
  CoveringTally found(o.side);  // each covering found once, of weight one
  long steps = 0, slices = 0;
  while (stop == nullptr || !stop->load()) {
    steps += search.runSlice();
    ++slices;
    if (search.state() == CoverSearch::State::Exhausted) break;
    if (search.state() != CoverSearch::State::Solved) continue;
    found.add(static_cast<size_t>(board.queenCount()), 1, CoveringTally::Scale);
    if (!o.count) {
      const char* separator = "";
      for (Square q : board.placedQueens()) {
        out << separator << notation::PairName(q.column(), q.row());
        separator = " ";
      }
      out << '\n';
      if (!out) return ReportWriteFailure(errno, err);
    }
    if (pictures != nullptr) {
      std::vector<std::pair<int, int>> squares;
      for (Square q : board.placedQueens()) squares.emplace_back(q.column(), q.row());
      if (const std::string error = pictures->draw(o.side, squares); !error.empty()) {
        err << "queens-solve: " << error << '\n';
        return 1;
      }
    }
    if (o.firstOnly) break;
  }
  if (stop != nullptr && stop->load()) return 0;  // the caller says it stopped
  const CoveringCounts counts = found.counts().value();  // whole: every weight is one covering
  if (!o.count && counts.total == 0) out << NoCoveringLine(queens);  // as the engine's listing says it
  if (o.count) {
    PrintCountLines(counts, queens, false, out);
    PrintTotalLine(counts, false, out);
  }
  if (o.steps) out << "steps: " << steps << '\n' << "slices: " << slices << '\n';
  return 0;
}
