// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Runs a covering search on several threads, or one part of it, with a
// progress report and a way to stop; and the search for the fewest queens,
// which raises the queen limit until coverings appear.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/search_tasks.h"

struct SearchProgress {
  size_t tasksDone = 0, tasksTotal = 0;
  double coverings = 0;  // found so far
  double seconds = 0;
  int queenLimit = 0;  // the limit being tried by the fewest-queens search; 0 otherwise
};

struct SearchRunOptions {
  static constexpr int MostThreads = 1024;
  int threads = 1;          // 1 to MostThreads
  int part = 1, parts = 1;  // 1 <= part <= parts: run tasks part-1, part-1+parts, ...
  CoveringSink sink;        // listing: runs the tasks one after another on the calling thread
  const std::atomic<bool>* stop = nullptr;
  std::function<void(const SearchProgress&)> onProgress;  // called on the calling thread, a few times a second
};

// Throws std::invalid_argument, saying which value is out of its range, when
// options are not as SearchRunOptions says.
void CheckSearchRunOptions(const SearchRunOptions& options);

// The tasks of search that belong to the part, on options.threads threads.
// The tally is incomplete when *options.stop was set. Throws
// std::invalid_argument for options CheckSearchRunOptions refuses.
CoveringTally RunSearchTasks(const SearchTasks& search, const SearchRunOptions& options);

struct FewestResult {
  int queens = 0;  // the fewest number with a covering in this part; 0 when none
  CoveringTally tally;
};

// Tries queen limits from one above a lower bound (a search at a limit also
// finds the coverings with fewer queens) up to settings.maxQueens (0: the
// board size) until the part holds a covering. queens is 0 when no covering
// of the part has that few queens. Throws std::invalid_argument for settings
// or options that CheckSearchSettings or CheckSearchRunOptions refuse.
FewestResult FindFewest(SearchSettings settings, const SearchRunOptions& options);

// Where the fewest-queens search starts: no n×n board is covered by fewer queens.
int FewestQueensLowerBound(int side);
