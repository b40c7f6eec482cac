// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search: queens go down on free squares in reading order, the last one
// put down is taken up to try the next square, and the board is tested after
// every placement.
#include "core/cover_search.h"

#include <algorithm>

#include "core/cover_cut.h"

std::optional<Square> FindFreeSquare(const Board& board, std::optional<Square> after) {
  const int index = board.firstFreeIndexFrom(after ? after->index() + 1 : 0);
  if (index < 0) return std::nullopt;
  return board.square(index);
}

void CoverSearch::restart(int maxQueens) {
  board_.clear();
  maxQueens_ = std::clamp(maxQueens, 1, board_.maxQueens());
  state_ = State::Fresh;
  resumeAfter_.reset();
  placementTested_ = false;
  stepsTaken_ = 0;
}

int CoverSearch::runSteps(int most) {
  most = std::max(most, 1);
  // `at` is the square most recently placed or taken up; the scan for the
  // next free square starts after it.
  std::optional<Square> at;
  switch (state_) {
    case State::Fresh:
      break;
    case State::Solved:
      // Go on after the queen put down last.
      if (board_.queenCount() > 0) at = board_.placedQueens().back();
      break;
    case State::Exhausted:
      return 0;
    case State::Paused:
      at = resumeAfter_;
      break;
  }
  for (int step = 1; step <= most; ++step) {
    ++stepsTaken_;
    // A full board of queens: take the last one up to try the squares after it.
    if (board_.queenCount() == maxQueens_ && at) {
      board_.removeQueen(*at);
      placementTested_ = false;
    }
    auto next = FindFreeSquare(board_, at);
    // The cut treats a square from which no covering can follow as the end of
    // the row. Right after a placement the cut let through, MightStillCover
    // would ask again what MightCoverWithQueenOn has just answered (the same
    // free squares, from the square after that queen).
    bool tested = false;
    if (next && cut_) {
      const int queensLeft = maxQueens_ - board_.queenCount();
      const bool justTested = placementTested_ && at && board_.queenCount() > 0 && board_.placedQueens().back() == *at;
      if (!justTested && !MightStillCover(board_, next->index(), queensLeft)) next.reset();
      if (next) next = firstPromisingSquare(*next, queensLeft);
      tested = next.has_value();
    }
    placementTested_ = tested;
    if (next) {
      at = next;
      board_.placeQueen(*at);
      if (board_.isCovered()) {
        state_ = State::Solved;
        return step;
      }
    } else if (board_.queenCount() == 0) {
      state_ = State::Exhausted;
      return step;
    } else {
      // Nothing left after `at`: backtrack to the queen put down last.
      at = board_.placedQueens().back();
      board_.removeQueen(*at);
    }
  }
  resumeAfter_ = at;
  state_ = State::Paused;
  return most;
}

void CoverSearch::setHelpers(int helpers) {
  helpers_ = std::max(helpers, 0);
  finder_.reset();
}

std::optional<Square> CoverSearch::firstPromisingSquare(Square from, int queensLeft) {
  // With four queens or more left each test tries out placements several
  // queens deep: from 10 × 10 on it takes long enough for helpers to pay
  // (a step on 14 × 14 takes up to 10 ms alone, 2 ms with seven helpers),
  // and nearly every square of a scan fails it.
  if (helpers_ == 0 || board_.side() < 10 || queensLeft < 4) {
    std::optional<Square> next = from;
    while (next && !MightCoverWithQueenOn(board_, next->index(), queensLeft)) next = FindFreeSquare(board_, next);
    return next;
  }
  ahead_.clear();
  for (int index = from.index(); index >= 0; index = board_.firstFreeIndexFrom(index + 1)) ahead_.push_back(index);
  if (!finder_) finder_ = std::make_unique<FirstMatchFinder>(helpers_);
  const int first = finder_->find(static_cast<int>(ahead_.size()), [&](int item) {
    return MightCoverWithQueenOn(board_, ahead_[static_cast<std::size_t>(item)], queensLeft);
  });
  if (first < 0) return std::nullopt;
  return board_.square(ahead_[static_cast<std::size_t>(first)]);
}

HandMove CoverSearch::playByHand(Square square) {
  const SquareState before = board_.state(square);
  if (before.lines != 0) return HandMove::Refused;
  if (before.hasQueen)
    board_.removeQueen(square);
  else
    board_.placeQueen(square);
  if (state_ == State::Paused || state_ == State::Solved) state_ = State::Fresh;
  placementTested_ = false;
  return before.hasQueen ? HandMove::Removed : HandMove::Placed;
}

CoverSearch::Position CoverSearch::position() const {
  Position position;
  const auto queens = board_.placedQueens();
  position.queenCount = static_cast<uint8_t>(queens.size());
  for (std::size_t i = 0; i < queens.size(); ++i) position.queens[i] = static_cast<uint16_t>(queens[i].index());
  position.maxQueens = static_cast<uint8_t>(maxQueens_);
  position.state = state_;
  position.placementTested = placementTested_;
  position.resumeAfter = resumeAfter_;
  position.stepsTaken = stepsTaken_;
  return position;
}

void CoverSearch::restorePosition(const Position& position) {
  // The queens both share from the first one on stay; the rest of the
  // board's go up from the last, and the rest of position's go down in order.
  const auto queens = board_.placedQueens();
  std::size_t same = 0;
  while (same < queens.size() && same < position.queenCount && queens[same].index() == position.queens[same]) ++same;
  while (static_cast<std::size_t>(board_.queenCount()) > same) board_.removeQueen(board_.placedQueens().back());
  for (std::size_t i = same; i < position.queenCount; ++i) board_.placeQueen(board_.square(position.queens[i]));
  maxQueens_ = position.maxQueens;
  state_ = position.state;
  placementTested_ = position.placementTested;
  resumeAfter_ = position.resumeAfter;
  stepsTaken_ = position.stepsTaken;
}
