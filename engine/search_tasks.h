// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering search for any board size: every set of non-attacking queens
// that covers an n×n board, counted by number of queens.
//
// It is cut into a fixed list of tasks (subtrees of the search), the same for
// the same settings on every machine, so that threads and separate runs can
// share the work and their tallies add up to the whole.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/covering_tally.h"
#include "notation/board_geometry.h"

class EngineBuild;

struct SearchSettings {
  int side = 8;             // 1 to notation::EngineMaxSide
  int maxQueens = 0;        // coverings with at most this many queens, at most side; 0: no limit
  bool symmetry = true;     // search one square of each orbit for the first queen and weigh
  bool distinct = false;    // also count coverings up to rotations and reflections
  size_t targetTasks = 4096;  // split the search into at least about this many tasks, at least 1
};

// Throws std::invalid_argument, saying which value is out of its range, when
// settings are not as SearchSettings says.
void CheckSearchSettings(const SearchSettings& settings);

// Receives each covering's squares (row * side + column, row 0 the bottom rank).
using CoveringSink = std::function<void(const std::vector<int>& squares)>;

class SearchTasks {
 public:
  // Throws std::invalid_argument for settings CheckSearchSettings refuses.
  explicit SearchTasks(const SearchSettings& settings);
  ~SearchTasks();
  SearchTasks(const SearchTasks&) = delete;
  SearchTasks& operator=(const SearchTasks&) = delete;

  const SearchSettings& settings() const { return settings_; }
  size_t taskCount() const;

  // Runs one task and adds what it finds to tally (coverings only: the
  // classes up to symmetry are worked out from a whole part's count, by
  // RunSearchTasks and FindFewest). sink, when set, gets every
  // covering (only without symmetry, where each is found exactly once). Returns
  // early, with tally incomplete, once *stop is set.
  void runTask(size_t task, CoveringTally& tally, const CoveringSink& sink = {},
               const std::atomic<bool>* stop = nullptr) const;


 private:
  SearchSettings settings_;
  std::unique_ptr<EngineBuild> engine_;
};
