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
  bool newOptions = false;  // anything beyond the window search's own options

  // The window's own search answers: 8×8 and only its options.
  bool windowSearch() const { return size == 8 && !newOptions; }
};

extern const char* const kSolveUsage;
std::string SolveHelp();

// Fills options; returns an error message, or an empty string.
std::string ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& options);
