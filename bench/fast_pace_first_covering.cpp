// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// fast_pace_first_covering [SECONDS] [FROM] [TO]: for each side, the steps
// and seconds from GO to the first covering with the fewest queens, paced
// as the window's fast pace plays it, headless: slices of FastSliceSteps,
// begun while half of each frame is left, and then the rest of the frame
// given to drawing (slept here). A search still running after SECONDS is
// shown as "> steps".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "app/search_pacer.h"
#include "core/cover_search.h"
#include "core/fewest_queens.h"
#include "core/game.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Outcome {
  bool solved = false;
  bool finished = false;
  long long steps = 0;
  double seconds = 0;
  double longestSlice = 0;  // seconds
};

// Plays slice() frame by frame as the fast pace does until running() is false or the time is up.
Outcome Pace(const std::function<void()>& slice, const std::function<bool()>& running, double limit) {
  const auto start = Clock::now();
  const auto frame = std::chrono::duration_cast<Clock::duration>(SearchPacer::Frame);
  const auto budget = frame / 2;
  Clock::duration longest{}, lastTurnsLongest{};
  Outcome outcome;
  while (running()) {
    // No slice is begun that would end past the budget, judged by the
    // longest slice of this turn or of the last, as the pacer judges.
    const auto frameStart = Clock::now();
    Clock::duration used{}, turnsLongest{};
    do {
      slice();
      const auto sinceStart = Clock::now() - frameStart;
      turnsLongest = std::max(turnsLongest, sinceStart - used);
      used = sinceStart;
    } while (running() && used + std::max(turnsLongest, lastTurnsLongest) < budget);
    lastTurnsLongest = turnsLongest;
    longest = std::max(longest, turnsLongest);
    if (!running() || std::chrono::duration<double>(Clock::now() - start).count() > limit) break;
    std::this_thread::sleep_until(frameStart + frame);
  }
  outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  outcome.longestSlice = std::chrono::duration<double>(longest).count();
  outcome.finished = !running();
  return outcome;
}

Outcome ByGame(int side, int queens, double limit) {
  Game game;
  game.setBoardSide(side);
  game.chooseMode(Game::Mode::Solve);
  game.setPace(Game::Pace::Fast);
  game.setQueenCount(queens);
  game.go();
  Outcome outcome = Pace([&] { game.runSteps(SearchPacer::FastSliceSteps); }, [&] { return game.isSearching(); }, limit);
  outcome.steps = game.search().stepsTaken();
  outcome.solved = game.search().state() == CoverSearch::State::Solved;
  return outcome;
}

}  // namespace

int main(int argc, char* argv[]) {
  const double limit = argc > 1 ? std::atof(argv[1]) : 60.0;
  const int from = argc > 2 ? std::atoi(argv[2]) : 1;
  const int to = argc > 3 ? std::atoi(argv[3]) : MaxSide;
  std::printf("| N | K | steps | seconds | longest slice |\n|---|---|---|---|---|\n");
  for (int side = from; side <= to; ++side) {
    const int queens = FewestCoveringQueens(side);
    const Outcome outcome = ByGame(side, queens, limit);
    const std::string steps = (outcome.finished ? "" : "> ") + std::to_string(outcome.steps) +
                              (outcome.finished && !outcome.solved ? " (none)" : "");
    std::printf("| %d | %d | %s | %.2f s | %.1f ms |\n", side, queens, steps.c_str(), outcome.seconds,
                outcome.longestSlice * 1000);
    std::fflush(stdout);
  }
  return 0;
}
