// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/search_estimate.h"

#include <array>

#include "core/cover_cut.h"

void SearchEstimate::childrenOf(int after, std::vector<int>& out) {
  out.clear();
  const int queens = scratch_.queenCount();
  const int maxQueens = search_->maxQueens();
  if (queens >= maxQueens || scratch_.isCovered()) return;
  for (int at = scratch_.firstFreeIndexFrom(after + 1); at >= 0; at = scratch_.firstFreeIndexFrom(at + 1))
    out.push_back(at);
  if (!search_->usesCut() || out.empty()) return;
  // The cut ends the row at the first square from which no covering can
  // follow, and every later one fails too: search for it by halves.
  std::size_t keep = 0, fail = out.size();
  while (keep < fail) {
    const std::size_t mid = (keep + fail) / 2;
    if (MightStillCover(scratch_, out[mid], maxQueens - queens))
      keep = mid + 1;
    else
      fail = mid;
  }
  out.resize(keep);
}

void SearchEstimate::setLevel(int level) {
  scratch_.clear();
  for (int i = 0; i < level; ++i) scratch_.placeQueen(path_[static_cast<std::size_t>(i)]);
}

void SearchEstimate::begin(const CoverSearch& search) {
  search_ = &search;
  sum_ = 0;
  probes_ = 0;
  ahead_.clear();
  aheadCount_ = 0;
  const Board& board = search.board();
  path_.assign(board.placedQueens().begin(), board.placedQueens().end());
  if (search.state() == CoverSearch::State::Exhausted) return;
  scratch_.resize(board.side());
  // The next square tried is after `at` on the level the search is on, and
  // after each queen of the path on the levels above it. A full board takes
  // its last queen up first; when `at` is the last queen of a board not
  // full, the level is that of its children.
  std::optional<Square> at = search.resumePoint();
  int top = static_cast<int>(path_.size());
  if (at && top > 0 && path_.back() == *at && top == search.maxQueens()) --top;
  ahead_.resize(static_cast<std::size_t>(top + 1));
  for (int level = top; level >= 0; --level) {
    setLevel(level);
    const int after = level == top ? (at ? at->index() : -1) : path_[static_cast<std::size_t>(level)].index();
    childrenOf(after, ahead_[static_cast<std::size_t>(level)]);
    aheadCount_ += ahead_[static_cast<std::size_t>(level)].size();
  }
}

void SearchEstimate::probe() {
  ++probes_;
  if (aheadCount_ == 0) return;  // nothing ahead but going back up
  // A square still to try, all levels alike, weighted by how many there are.
  std::size_t pick = std::uniform_int_distribution<std::size_t>(0, aheadCount_ - 1)(random_);
  std::size_t level = 0;
  while (pick >= ahead_[level].size()) pick -= ahead_[level++].size();
  setLevel(static_cast<int>(level));
  double weight = static_cast<double>(aheadCount_);
  int square = ahead_[level][pick];
  const int maxQueens = search_->maxQueens();
  double estimate = 0;
  const bool cut = search_->usesCut();
  // Nor does the cut put a queen down where it can tell that no covering
  // follows: such a square adds no steps. Testing every square of a level
  // would take a probe longer than a frame on large boards: the first pick
  // is tested alone, the later ones from a few tries, which also tell the
  // share of squares that pass.
  if (cut && !MightCoverWithQueenOn(scratch_, square, maxQueens - scratch_.queenCount())) return;
  while (true) {
    scratch_.placeQueen(scratch_.square(square));
    // A queen put down is a step; going back from it is another, unless it
    // was the last queen, taken up by the step that puts the next one down.
    const bool goesBack = scratch_.queenCount() < maxQueens && !scratch_.isCovered();
    estimate += weight * (goesBack ? 2.0 : 1.0);
    childrenOf(square, children_);
    if (children_.empty()) break;
    if (!cut) {
      weight *= static_cast<double>(children_.size());
      square = children_[std::uniform_int_distribution<std::size_t>(0, children_.size() - 1)(random_)];
      continue;
    }
    constexpr std::size_t tries = 4;
    std::array<int, tries> passed{};
    std::size_t passes = 0, tried = 0;
    const int queensLeft = maxQueens - scratch_.queenCount();
    const bool all = children_.size() <= tries;
    for (; tried < (all ? children_.size() : tries); ++tried) {
      const int child = all ? children_[tried]
                            : children_[std::uniform_int_distribution<std::size_t>(0, children_.size() - 1)(random_)];
      if (MightCoverWithQueenOn(scratch_, child, queensLeft)) passed[passes++] = child;
    }
    if (passes == 0) break;
    weight *= static_cast<double>(children_.size()) * static_cast<double>(passes) / static_cast<double>(tried);
    square = passed[std::uniform_int_distribution<std::size_t>(0, passes - 1)(random_)];
  }
  sum_ += estimate;
}
