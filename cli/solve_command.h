// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve: the coverings of an n×n board by non-attacking queens, counted
// or listed: by the engine with --size, by the window's own 8×8 search without.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cover_command.h"

// Runs the command with args (without the program name); writes results to
// out, flushing it at the end, and errors to err. Returns the exit status: 0,
// 1 when out failed, 2 for bad usage, 128 + the signal when env.stop was set
// (130 for Ctrl-C).
int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SolveEnvironment& env = {});
