// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve on any board size: counts, the fewest queens, listings, and
// the sum of parts, through the covering engine.
#pragma once

#include <atomic>
#include <ostream>

#include "cli/solve_options.h"

struct SolveEnvironment {
  const std::atomic<bool>* stop = nullptr;  // set by Ctrl-C
  bool progress = false;                    // stderr is a terminal: show a progress line there
};

// Returns the exit status: 0, 2 for bad usage, 130 when stopped.
int RunCoverCommand(const SolveOptions& options, std::ostream& out, std::ostream& err, const SolveEnvironment& env);
