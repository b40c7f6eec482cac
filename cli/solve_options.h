// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The options of queens-solve, their parsing, and the usage and help texts.
#pragma once

#include <string>
#include <vector>

struct SolveOptions {
  int size = 8;
  int queens = 0;  // at most this many; 0: the board size
  bool count = false, list = false, steps = false;
  bool min = false, distinct = false, json = false;
  bool symmetry = true;  // false: --no-symmetry
  bool pairs = false;  // (column,row) instead of chess names
  int threads = 0;     // 0: every core
  int part = 1, parts = 1;
  std::vector<std::string> sumFiles;  // --sum
  bool help = false, version = false;
  bool sizeGiven = false;      // --size: the engine answers, unless --steps asks for the window's search
  bool engineOptions = false;  // an option only the engine takes

  // The window's own search answers without the engine's options: on 8×8
  // without --size, on any size with --size and --steps.
  bool windowSearch() const { return (!sizeGiven || steps) && !engineOptions; }
};

extern const char* const kSolveUsage;
std::string SolveHelp();

// Fills options; returns an error message, or an empty string.
std::string ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& options);
