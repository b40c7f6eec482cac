// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// estimate_replay [SECONDS [SIDE QUEENS SECONDS]...]: replays GO's cut
// searches as the window runs them, looking four times a second of
// searching with the window's probes (3 ms of them), and reports what the
// progress line would have shown: when the time left first appears, how
// much it changes within ten seconds beyond its own counting down (the
// goal: at most twofold), and how far the whole search's size and time left
// shown stray from the truth. Each search runs on past its coverings, as GO
// pressed again would, to its end or for its SECONDS: 18 × 18 with 10
// queens and 16 × 16 with 9 for SECONDS (default 60), 13 × 13 with 8 and
// 14 × 14 with 9 up to ten minutes. A search run to its end is measured
// against its steps taken; one cut short, against the mean of 20,000 probes
// at the end. Or the searches given. One thread, no helpers.
// ESTIMATE_TRACE=1 prints every look on the standard error.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/cover_search.h"
#include "core/search_estimate.h"
#include "core/search_forecast.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Look {
  double seconds, steps, total;
  double left;  // -1: "estimating"
};

struct Replay {
  std::vector<Look> looks;
  long long firstCoveringSteps = -1;
  double firstCoveringSeconds = -1;
  bool exhausted = false;
  double finalSteps = 0, finalSeconds = 0;
  double truth = 0;  // the whole search's steps: taken to the end, or a long estimate
};

Replay Run(int side, int queens, double limit) {
  Board board(side);
  CoverSearch search(board);
  search.restart(queens);
  search.setCut(true);
  search.setHelpers(0);
  SearchEstimate estimate;
  SearchForecast forecast;
  Replay replay;
  double searched = 0;  // seconds of stepping, without the probes' time, as the window counts
  double nextLook = 0.25;
  while (search.state() != CoverSearch::State::Exhausted && searched < limit) {
    const auto slice = Clock::now();
    search.runSteps(64);
    searched += Since(slice);
    if (search.state() == CoverSearch::State::Solved && replay.firstCoveringSteps < 0) {
      replay.firstCoveringSteps = search.stepsTaken();
      replay.firstCoveringSeconds = searched;
    }
    if (searched < nextLook || search.state() != CoverSearch::State::Paused) continue;
    nextLook += 0.25;
    const auto budget = Clock::now();
    estimate.begin(search);
    do estimate.probe();
    while (Since(budget) < 0.003 && estimate.probes() < 1000);
    const auto steps = static_cast<double>(search.stepsTaken());
    forecast.add(steps, searched, estimate.stepsLeft());
    replay.looks.push_back({searched, steps, forecast.totalSteps(), forecast.secondsLeft().value_or(-1)});
  }
  replay.exhausted = search.state() == CoverSearch::State::Exhausted;
  replay.finalSteps = static_cast<double>(search.stepsTaken());
  replay.finalSeconds = searched;
  if (replay.exhausted) {
    replay.truth = replay.finalSteps;
  } else {
    estimate.begin(search);
    for (int i = 0; i < 20000; ++i) estimate.probe();
    replay.truth = replay.finalSteps + estimate.stepsLeft();
  }
  return replay;
}

double Ratio(double a, double b) { return a > b ? a / b : b / a; }

}  // namespace

int main(int argc, char* argv[]) {
  const double limit = argc > 1 ? std::atof(argv[1]) : 60.0;
  struct Case {
    int side, queens;
    double seconds;
  };
  std::vector<Case> cases = {{18, 10, limit}, {16, 9, limit}, {13, 8, 600}, {14, 9, 600}};
  // Or the cases given: SIDE QUEENS SECONDS ...
  if (argc > 4) {
    cases.clear();
    for (int i = 2; i + 2 < argc; i += 3) cases.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1]), std::atof(argv[i + 2])});
  }
  std::printf(
      "| board | queens | GO's stop (steps, s) | run | truth of the whole search | time left first shown "
      "| worst change of time left in 10 s | size shown / truth: median, worst after 5 s | time left shown / true: median, worst |\n"
      "|---|---|---|---|---|---|---|---|---|\n");
  for (const Case& c : cases) {
    const Replay r = Run(c.side, c.queens, c.seconds);
    if (std::getenv("ESTIMATE_TRACE") != nullptr)
      for (const Look& a : r.looks)
        std::fprintf(stderr, "%d/%d %.2f s: %.0f steps, size %.4g, left %.1f s (true %.1f s)\n", c.side, c.queens, a.seconds,
                     a.steps, a.total, a.left, (r.truth - a.steps) / (a.steps / a.seconds));
    double firstShown = -1, worstChange = 1;
    std::vector<double> sizeRatios, leftRatios;
    for (std::size_t i = 0; i < r.looks.size(); ++i) {
      const Look& a = r.looks[i];
      if (a.left >= 0 && firstShown < 0) firstShown = a.seconds;
      if (a.seconds >= 5) sizeRatios.push_back(a.total / r.truth);
      if (a.left >= 0 && r.exhausted) {
        const double trueLeft = (r.truth - a.steps) / (a.steps / a.seconds);
        if (trueLeft > 1) leftRatios.push_back(std::max(a.left, 0.5) / trueLeft);
      }
      if (a.left < 0) continue;
      for (std::size_t j = i + 1; j < r.looks.size() && r.looks[j].seconds <= a.seconds + 10; ++j) {
        const double counted = a.left - (r.looks[j].seconds - a.seconds);
        if (counted > 1 && r.looks[j].left > 0) worstChange = std::max(worstChange, Ratio(r.looks[j].left, counted));
      }
    }
    const auto medianAndWorst = [](std::vector<double> v) {
      if (v.empty()) return std::pair<double, double>(0, 0);
      std::sort(v.begin(), v.end());
      double worst = 1;
      for (double x : v) worst = std::max(worst, Ratio(x, 1));
      return std::pair<double, double>(v[v.size() / 2], worst);
    };
    const auto [sizeMedian, sizeWorst] = medianAndWorst(sizeRatios);
    const auto [leftMedian, leftWorst] = medianAndWorst(leftRatios);
    char stop[64] = "none";
    if (r.firstCoveringSteps >= 0)
      std::snprintf(stop, sizeof stop, "%lld, %.1f s", r.firstCoveringSteps, r.firstCoveringSeconds);
    char left[64] = "–";
    if (!leftRatios.empty()) std::snprintf(left, sizeof left, "%.2f, %.2f", leftMedian, leftWorst);
    std::printf("| %d × %d | %d | %s | %.0f steps in %.1f s%s | %.3g %s | %s | %.2f× | %.2f, %.2f | %s |\n", c.side,
                c.side, c.queens, stop, r.finalSteps, r.finalSeconds, r.exhausted ? " (the end)" : "", r.truth,
                r.exhausted ? "(taken)" : "(20,000 probes at the end)",
                firstShown < 0 ? "never" : (std::to_string(firstShown).substr(0, 4) + " s").c_str(), worstChange,
                sizeMedian, sizeWorst, left);
    std::fflush(stdout);
  }
  return 0;
}
