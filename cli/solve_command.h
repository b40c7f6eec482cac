// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve: the coverings of an n×n board by non-attacking queens, counted
// or listed; on the 8×8 board by default the window's own search.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cover_command.h"

// Runs the command with args (without the program name); writes results to
// out and errors to err. Returns the exit status: 0, 2 for bad usage, 130
// when env.stop was set (Ctrl-C).
int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SolveEnvironment& env = {});
