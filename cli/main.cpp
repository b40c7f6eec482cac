// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve: count and list the coverings of a board by queens.
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>

#include "cli/solve_command.h"

namespace {

std::atomic<bool> stopRequested{false};
std::atomic<int> stopSignal{0};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "set from a signal handler");

// The first Ctrl-C or SIGTERM asks the search to stop; a second one ends the
// program at once.
extern "C" void OnStopSignal(int signal) {
  stopSignal = signal;
  stopRequested = true;
  std::signal(signal, SIG_DFL);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  // A closed pipe ends the program quietly, as it ends other tools, even
  // when the parent ignored SIGPIPE.
  std::signal(SIGPIPE, SIG_DFL);
  SolveEnvironment env;
  env.stop = &stopRequested;
  env.stopSignal = &stopSignal;
  env.progress = isatty(STDERR_FILENO) != 0;
  return RunSolveCommand({argv + 1, argv + argc}, std::cout, std::cerr, env);
}
