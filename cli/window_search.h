// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's own step-by-step search on the --size board, plain or with its
// cut: the solutions in the order GO finds them, as (column,row) pairs.
#pragma once

#include <atomic>
#include <ostream>

#include "cli/covering_pictures.h"
#include "cli/solve_options.h"

// Lists or counts the solutions with at most options.queens queens (0: the
// board size), with the cut when options.search is SearchKind::Cut, and draws
// them in pictures when given (only the first with options.firstOnly).
// Returns 0, or 1 when out failed or a picture could not be written (said on
// err). Stops between slices once *stop is set (stop may be null).
int RunWindowSearch(const SolveOptions& options, std::ostream& out, std::ostream& err,
                    const std::atomic<bool>* stop = nullptr, CoveringPictures* pictures = nullptr);
