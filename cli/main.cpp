// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve: count and list the coverings of a board by queens.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

#include "cli/solve_command.h"

namespace {

std::atomic<bool> interrupted{false};

// The first Ctrl-C asks the search to stop; a second one ends the program at once.
extern "C" void OnInterrupt(int) {
  interrupted = true;
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::signal(SIGINT, OnInterrupt);
  SolveEnvironment env;
  env.stop = &interrupted;
  env.progress = isatty(STDERR_FILENO) != 0;
  const int status = RunSolveCommand({argv + 1, argv + argc}, std::cout, std::cerr, env);
  std::cout.flush();
  return std::cout ? status : 1;
}
