// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine for boards of 1 to 32 squares a side: every set of
// non-attacking queens that covers the board, counted by number of queens or
// listed, and the fewest queens that do it. The one header users include.
//
//   SearchSettings settings;                      // the board and what to count
//   settings.side = 12;
//   SearchRunOptions run;                         // threads, part, stop flag, progress
//   run.threads = 2;
//   CoveringTally tally = RunSearchTasks(SearchTasks(settings), run);
//   std::optional<std::vector<uint64_t>> byQueens = tally.coverings();
//
//   FewestResult fewest = FindFewest(settings, run);  // the fewest queens
//
// Squares are numbered row * side + column, row 0 the bottom rank (see
// notation/board_notation.h for their names).
#pragma once

#include "engine/covering_tally.h"
#include "engine/search_run.h"
#include "engine/search_tasks.h"
#include "platform/usable_processors.h"
