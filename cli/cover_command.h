// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve on any board size: counts, the fewest queens, listings, and
// the sum of parts, through the covering engine.
#pragma once

#include <atomic>
#include <ostream>

#include "cli/covering_pictures.h"
#include "cli/solve_options.h"

struct SolveEnvironment {
  // Set by Ctrl-C or SIGTERM; the command sets it too when the output fails,
  // so that the search stops. May be null.
  std::atomic<bool>* stop = nullptr;
  const std::atomic<int>* stopSignal = nullptr;  // the signal that set stop (0: none)
  bool progress = false;                         // stderr is a terminal: show a progress line there
};

// Returns the exit status: 0, 1 when out failed, 2 for bad usage, 128 + the
// signal (130 when none is known) when stopped.
// A listing is also drawn in pictures when given (only its first covering
// with options.firstOnly); 1 when a picture could not be written.
int RunCoverCommand(const SolveOptions& options, std::ostream& out, std::ostream& err, const SolveEnvironment& env,
                    CoveringPictures* pictures = nullptr);

// Prints "queens-solve: stopped" and returns the exit status for the signal
// that stopped the run: 128 + the signal, 130 when none is known.
int ReportStopped(const SolveEnvironment& env, std::ostream& out, std::ostream& err);

// Prints "queens-solve: cannot write output: <reason>" for the error number
// errnum (0: no reason known) and returns the exit status for it, 1.
int ReportWriteFailure(int errnum, std::ostream& err);
