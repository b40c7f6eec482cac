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
  const CommandScope command(*this);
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
  const CommandScope command(*this);
  modeChosen_ = true;
  if (mode != mode_) {
    mode_ = mode;
    tell([](Listener& l) { l.modeChanged(); });
  }
  say(ModeMessage(mode));
}

void Game::setQueenCount(int count) {
  const CommandScope command(*this);
  queenCount_ = std::clamp(count, 1, board_.maxQueens());
}

void Game::setBoardSide(int side) {
  const CommandScope command(*this);
  side = std::clamp(side, MinSide, MaxSide);
  if (side == board_.side()) return;
  noteBoard();
  board_.resize(side);
  queenCount_ = std::clamp(queenCount_, 1, board_.maxQueens());
  tell([](Listener& l) { l.boardResized(); });
  reset();
}

void Game::go() {
  const CommandScope command(*this);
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
  tell([](Listener& l) { l.searchStarted(); });
}

void Game::reset() {
  const CommandScope command(*this);
  const bool interrupted = searching_;
  noteBoard();
  clearBoard();
  history_.record(PositionOf(board_));
  stopSearch();
  say(interrupted ? Message::Interrupted : Message::Blank);
}

int Game::fewestAboveChosen() const {
  const int fewest = FewestCoveringQueens(board_.side());
  const int chosen = search_.state() == CoverSearch::State::Fresh ? queenCount_ : search_.maxQueens();
  return chosen < fewest ? fewest : 0;
}

void Game::runOneStep() {
  const CommandScope command(*this);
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

void Game::playSteps(int steps) {
  // Back after a mode's message; said once, not once a slice.
  if (message_ != Message::Solving) say(Message::Solving);
  search_.setCut(usesCut());
  hint_.reset();
  rewind_.sliceStarts(search_);
  search_.runSteps(steps);
  rewind_.sliceEnded(search_);
  stopIfTheSearchEnded();
}

void Game::say(Message message) {
  message_ = message;
  tell([message](Listener& l) { l.messageSaid(message); });
}

void Game::clearBoard() {
  search_.restart(queenCount_);
  rewind_.clear();
  hint_.reset();
  tell([](Listener& l) { l.boardCleared(); });
}

void Game::stopSearch() {
  const CommandScope command(*this);
  if (!searching_) return;
  searching_ = false;
  tell([](Listener& l) { l.searchStopped(); });
}

bool Game::stopIfTheSearchEnded() {
  switch (search_.state()) {
    case CoverSearch::State::Solved:
      stopSearch();
      say(Message::Solved);
      return true;
    case CoverSearch::State::Exhausted:
      stopSearch();
      say(Message::NoSolution);
      return true;
    case CoverSearch::State::Fresh:
    case CoverSearch::State::Paused:
      break;
  }
  return false;
}
