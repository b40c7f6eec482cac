// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// first_covering_table [SECONDS] [FROM] [TO] [cut|plain] [HELPERS]: for each side, GO's first
// covering with the fewest queens (the published number), headless: the cut search's steps, time and longest single
// step, and the plain search's steps where it finishes within SECONDS
// (default 60) too; or only one of them. A search cut off is shown as
// "> steps", with the window's estimate of the whole search's steps (to its
// end, not to its first covering). HELPERS: the threads beside the
// search's that test its next squares (default: one fewer than the cores,
// at most seven; 0 for one thread alone).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/cover_search.h"
#include "core/search_estimate.h"

namespace {

// The fewest non-attacking queens that cover each board, as published (OEIS A075324), by side.
constexpr std::array<int, MaxSide + 1> PublishedFewest = {0, 1, 1, 1, 3, 3, 4, 4, 5, 5, 5, 5, 7, 7,
                                                          8, 9, 9, 9, 10, 11, 11, 11, 12, 13, 13, 13, 14};

struct Outcome {
  bool finished = false;
  bool solved = false;
  long long steps = 0;
  double seconds = 0;
  double worstStep = 0;  // seconds, of the cut search, timed one step at a time
  double stepsLeft = 0;  // of a search cut off: the window's estimate of the whole search's rest
};

Outcome RunToFirstCovering(int side, int queens, bool cut, double limitSeconds, int helpers) {
  Board board(side);
  CoverSearch search(board);
  search.restart(queens);
  search.setCut(cut);
  if (helpers >= 0) search.setHelpers(helpers);
  const auto start = std::chrono::steady_clock::now();
  Outcome outcome;
  while (true) {
    if (cut) {
      // One step at a time, to find the longest one (the window runs slices between frames).
      for (int i = 0; i < 1 << 10 && (i == 0 || search.state() == CoverSearch::State::Paused); ++i) {
        const auto before = std::chrono::steady_clock::now();
        search.runSteps(1);
        outcome.worstStep = std::max(outcome.worstStep,
                                     std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
      }
    } else {
      search.runSteps(1 << 14);
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (search.state() != CoverSearch::State::Paused) {
      outcome.finished = true;
      outcome.solved = search.state() == CoverSearch::State::Solved;
      break;
    }
    if (outcome.seconds > limitSeconds) break;
  }
  outcome.steps = search.stepsTaken();
  if (!outcome.finished) {
    SearchEstimate estimate;
    estimate.begin(search);
    for (int i = 0; i < 1000; ++i) estimate.probe();
    outcome.stepsLeft = estimate.stepsLeft();
  }
  return outcome;
}

std::string Steps(const Outcome& o) {
  if (o.finished) return std::to_string(o.steps);
  if (o.steps == 0) return "–";  // not run
  char left[64];
  std::snprintf(left, sizeof left, " (%.2g of %.2g estimated)", static_cast<double>(o.steps),
                static_cast<double>(o.steps) + o.stepsLeft);
  return "> " + std::to_string(o.steps) + left;
}

}  // namespace

int main(int argc, char* argv[]) {
  const double limit = argc > 1 ? std::atof(argv[1]) : 60.0;
  const int from = argc > 2 ? std::atoi(argv[2]) : 1;
  const int to = argc > 3 ? std::atoi(argv[3]) : MaxSide;
  const std::string only = argc > 4 ? argv[4] : "";
  const int helpers = argc > 5 ? std::atoi(argv[5]) : -1;
  std::printf("| N | K | cut search: steps | time | longest step | plain search: steps | time |\n"
              "|---|---|---|---|---|---|---|\n");
  for (int side = from; side <= to; ++side) {
    const int queens = PublishedFewest[static_cast<size_t>(side)];
    const Outcome cut = only == "plain" ? Outcome{} : RunToFirstCovering(side, queens, true, limit, helpers);
    const Outcome plain = only == "cut" ? Outcome{} : RunToFirstCovering(side, queens, false, limit, helpers);
    std::printf("| %d | %d | %s%s | %.2f s | %.1f ms | %s | %.2f s |\n", side, queens, Steps(cut).c_str(),
                cut.finished && !cut.solved ? " (none)" : "", cut.seconds, cut.worstStep * 1000, Steps(plain).c_str(),
                plain.seconds);
    std::fflush(stdout);
  }
  return 0;
}
