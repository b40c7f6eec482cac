// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// How many steps a search has still ahead of it, to its end (it may stop
// sooner, on a covering): random probes down the part of the search tree not
// yet walked, each weighted by the branching it passed (an unbiased estimate
// of the tree's size, whose average settles as probes add up).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "core/board.h"
#include "core/cover_search.h"

class SearchEstimate {
 public:
  explicit SearchEstimate(uint32_t seed = 1) : random_(seed) {}

  // Starts a round of probes from where search stands; it must not move
  // until the round's probes are taken.
  void begin(const CoverSearch& search);
  // One more random probe of the tree ahead.
  void probe();
  // The steps still ahead: the average of this round's probes (0 before any).
  double stepsLeft() const { return probes_ == 0 ? 0.0 : sum_ / probes_; }
  int probes() const { return probes_; }

 private:
  // The squares the search may put the next queen on, on scratch_, after index `after`.
  void childrenOf(int after, std::vector<int>& out);
  // Puts scratch_ back to the search's first `level` queens.
  void setLevel(int level);

  std::mt19937 random_;
  const CoverSearch* search_ = nullptr;
  Board scratch_;
  std::vector<Square> path_;              // the search's queens
  std::vector<std::vector<int>> ahead_;   // by level: the squares still to try there
  std::size_t aheadCount_ = 0;
  std::vector<int> children_;
  double sum_ = 0;
  int probes_ = 0;
};
