// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The options of queens-solve, their parsing, and the usage and help texts.
#pragma once

#include "engine/queens_engine.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Which search answers. A new one is a value here and a row of SearchNames
// in solve_options.cpp.
enum class SearchKind {
  Window,  // the window's own step-by-step search: its order, its steps
  Engine,  // the engine for every board size
  Cut,     // the window's search with its cut: the same order, fewer steps
};

struct SolveOptions {
  int side = 8;
  int queens = 0;  // at most this many; 0: the board size
  bool count = false, list = false, steps = false;
  bool min = false, distinct = false, json = false;
  bool symmetry = true;  // false: --no-symmetry
  bool pairs = false;    // (column,row) instead of chess names
  int threads = 0;       // 0: every core
  int part = 1, parts = 1;
  std::vector<std::string> sumFiles;  // --sum: files, folders, or "-"
  int verifySample = 0;               // --verify-sample N: parts of the sum counted again
  std::string verifyFile;             // --verify: the part counted again
  std::string checkFile;              // --check: the part checked
  bool acceptUndigested = false;      // parts without a digest are added, with a warning
  bool sizeGiven = false, partGiven = false;
  std::string svg;                    // --svg: a file, or with --list a folder
  bool firstOnly = false;             // --svg without --list: the first covering alone
  bool svgLabels = false;             // --svg-labels: the files' and ranks' names beside the board
  SearchKind search = SearchKind::Window;  // --search, or as the other options choose

  bool windowSearch() const { return search == SearchKind::Window || search == SearchKind::Cut; }
};

// The most threads --threads takes: what the engine runs.
inline constexpr int MostThreads = SearchRunOptions::MostThreads;
// The threads a search runs on: those asked for (options.threads), or one on
// every core the program may run on.
int ThreadsToRun(int asked);

// The line every refusal ends with.
extern const char* const kSolveUsage;

// Reads args into options. Returns nullopt when the command is to run, or its
// exit status when the command line is answered already: 0 after --help or
// --version (printed to out), 2 after a refusal ("queens-solve: why" and the
// usage, printed to err).
std::optional<int> ParseSolveOptions(const std::vector<std::string>& args, SolveOptions& options, std::ostream& out,
                                     std::ostream& err);
