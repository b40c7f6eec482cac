// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's own step-by-step search on the 8×8 board, as queens-solve ran
// it before any other board size: the same solutions in the same order.
#pragma once

#include <ostream>

#include "cli/solve_options.h"

// Lists or counts the solutions with at most options.queens queens (0: 8).
int RunWindowSearch(const SolveOptions& options, std::ostream& out);
