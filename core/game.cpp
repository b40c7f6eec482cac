// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/game.h"

#include <algorithm>

#include "core/fewest_queens.h"

namespace {

Message ModeMessage(Game::Mode mode) { return mode == Game::Mode::Try ? Message::TryMode : Message::SolveMode; }

}  // namespace

Game::Game() { search_.restart(queenCount_); }

std::optional<HandMove> Game::pressSquare(Square square) {
  if (mode_ != Mode::Try) return std::nullopt;
  noteBoard();
  const HandMove move = search_.playByHand(square);
  if (move != HandMove::Refused) boardChanged();
  // A change ends a search in progress (its order of queens no longer
  // matches the board); a refused press leaves it running.
  if (search_.state() != CoverSearch::State::Paused) stopSearch();
  if (move == HandMove::Refused)
    say(Message::AlreadyCovered);
  else
    say(board_.isCovered() ? Message::AllCovered : Message::Blank);
  return move;
}

void Game::chooseMode(Mode mode) {
  modeChosen_ = true;
  if (mode != mode_) {
    mode_ = mode;
    if (listener_ != nullptr) listener_->modeChanged();
    say(ModeMessage(mode));
  } else {
    say(ModeMessage(mode));
  }
}

void Game::setQueenCount(int count) { queenCount_ = std::clamp(count, 1, board_.maxQueens()); }

void Game::setBoardSide(int side) {
  side = std::clamp(side, MinSide, MaxSide);
  if (side == board_.side()) return;
  noteBoard();
  board_.resize(side);
  queenCount_ = std::clamp(queenCount_, 1, board_.maxQueens());
  if (listener_ != nullptr) listener_->boardResized();
  reset();
}

void Game::go() {
  if (searching_) return;
  switch (search_.state()) {
    case CoverSearch::State::Fresh:
      noteBoard();
      clearBoard();  // takes any queens put down by hand off, and reads the number of queens
      history_.record(PositionOf(board_));
      break;
    case CoverSearch::State::Solved:
    case CoverSearch::State::Paused:
      break;  // goes on with the same number of queens
    case CoverSearch::State::Exhausted:
      say(Message::ResetFirst);
      return;
  }
  say(Message::Solving);
  searching_ = true;
  if (listener_ != nullptr) listener_->searchStarted();
}

void Game::reset() {
  const bool interrupted = searching_;
  noteBoard();
  clearBoard();
  history_.record(PositionOf(board_));
  stopSearch();
  say(interrupted ? Message::Interrupted : Message::Blank);
}

int Game::stepsPerSlice() const {
  switch (pace_) {
    case Pace::Step: return 1;
    case Pace::Normal: return CoverSearch::StepsPerSlice;
    case Pace::Fast: return FastSliceSteps;
  }
  return CoverSearch::StepsPerSlice;
}

int Game::fewestAboveChosen() const {
  const int fewest = FewestCoveringQueens(board_.side());
  const int chosen = search_.state() == CoverSearch::State::Fresh ? queenCount_ : search_.maxQueens();
  return chosen < fewest ? fewest : 0;
}

void Game::runSlice() {
  if (!searching_) return;
  playSteps(stepsPerSlice());
}

void Game::runOneStep() {
  if (mode_ != Mode::Solve) return;
  if (searching_ && pace_ != Pace::Step) return;
  // Forward again through the steps gone back over, with the cut they ran with.
  if (rewind_.stepForward(search_)) {
    hint_.reset();
    sayWhereTheSearchStands();
    return;
  }
  if (searching_) {
    playSteps(1);
    return;
  }
  switch (search_.state()) {
    case CoverSearch::State::Fresh:
      clearBoard();
      break;
    case CoverSearch::State::Solved:
    case CoverSearch::State::Paused:
      break;
    case CoverSearch::State::Exhausted:
      say(Message::ResetFirst);
      return;
  }
  // A slice of one step of a search that no window turns runs.
  playSteps(1);
}

void Game::runSlice(std::chrono::nanoseconds within) {
  if (!searching_) return;
  if (pace_ != Pace::Normal || !usesCut()) {
    playSteps(stepsPerSlice());
    return;
  }
  const auto start = std::chrono::steady_clock::now();
  int steps = 0;
  do playSteps(1);
  while (searching_ && ++steps < CoverSearch::StepsPerSlice && std::chrono::steady_clock::now() - start < within);
}

void Game::playSteps(int steps) {
  // Back after a mode's message; said once, not once a slice.
  if (message_ != Message::Solving) say(Message::Solving);
  search_.setCut(usesCut());
  hint_.reset();
  rewind_.sliceStarts(search_);
  search_.runSteps(steps);
  rewind_.sliceEnded(search_);
  switch (search_.state()) {
    case CoverSearch::State::Solved:
      stopSearch();
      say(Message::Solved);
      break;
    case CoverSearch::State::Exhausted:
      stopSearch();
      say(Message::NoSolution);
      break;
    case CoverSearch::State::Fresh:
    case CoverSearch::State::Paused:
      break;
  }
}

void Game::say(Message message) {
  message_ = message;
  if (listener_ != nullptr) listener_->messageSaid(message);
}

void Game::clearBoard() {
  search_.restart(queenCount_);
  rewind_.clear();
  hint_.reset();
  if (listener_ != nullptr) listener_->boardCleared();
}

void Game::stopSearch() {
  if (!searching_) return;
  searching_ = false;
  if (listener_ != nullptr) listener_->searchStopped();
}
