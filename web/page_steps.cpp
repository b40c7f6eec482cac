// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The web page's search natively, for the benchmark that sets the two side
// by side: `page_steps SIDE QUEENS STEPS [HELPERS]` runs the cut search
// through the page's adapter (with HELPERS threads beside the caller's, -1
// as many as the core starts; none at first) and prints the steps taken and
// the seconds they took.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "web/game_adapter.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: %s SIDE QUEENS STEPS [HELPERS]\n", argv[0]);
    return 2;
  }
  const int side = std::atoi(argv[1]), queens = std::atoi(argv[2]);
  const double steps = std::atof(argv[3]);
  const int helpers = argc == 5 ? std::atoi(argv[4]) : 0;
  const auto start = std::chrono::steady_clock::now();
  const double taken = queens_bench_steps(side, queens, steps, helpers);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("%.0f %.6f\n", taken, seconds.count());
  return 0;
}
