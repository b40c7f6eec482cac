// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Time left is the time so far scaled by the share of tasks still to run.
#include "cli/progress_line.h"

#include <cstdio>

namespace {

std::string Duration(double seconds) {
  const long s = static_cast<long>(seconds + 0.5);
  char text[32];
  if (s >= 3600)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
  return text;
}

}  // namespace

std::string ProgressLine(const SearchProgress& p) {
  const double done = p.tasksTotal == 0 ? 0 : static_cast<double>(p.tasksDone) / static_cast<double>(p.tasksTotal);
  char text[160];
  std::snprintf(text, sizeof text, "%5.1f%% of %zu tasks, %.3g coverings/s, %s", 100 * done, p.tasksTotal,
                p.seconds > 0 ? p.coverings / p.seconds : 0.0,
                done > 0 ? (Duration(p.seconds * (1 - done) / done) + " left").c_str() : "starting");
  std::string line = text;
  if (p.queenLimit > 0) line = "at most " + std::to_string(p.queenLimit) + " queens: " + line;
  return line;
}
