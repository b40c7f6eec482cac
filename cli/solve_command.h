// queens-solve: the window's search from an empty board, continued after
// every solution until it is exhausted, as text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Runs the command with args (without the program name); writes results to
// out and errors to err. Returns the exit status: 0, or 2 for bad usage.
int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
