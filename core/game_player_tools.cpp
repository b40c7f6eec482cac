// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The game's commands that help the player along: undo and redo of the
// board, the hint, a position as text, and the search's step back.
#include <algorithm>
#include <variant>

#include "core/game.h"

void Game::noteBoard() { history_.record(PositionOf(board_)); }

void Game::boardChanged() {
  history_.record(PositionOf(board_));
  rewind_.clear();
  hint_.reset();
}

void Game::setPosition(const BoardPosition& position) {
  if (position.side != board_.side()) {
    board_.resize(position.side);
    queenCount_ = std::clamp(queenCount_, 1, board_.maxQueens());
    tell([](Listener& l) { l.boardResized(); });
  }
  // Put down without the painter: the whole board is drawn again after.
  clearBoard();
  for (Square queen : position.queens) board_.placeQueen(queen);
  tell([](Listener& l) { l.boardCleared(); });
}

Game::Outcome Game::undo() {
  const CommandScope command(*this);
  if (searching_) return Outcome::Refused;
  const std::optional<BoardPosition> before = history_.undo();
  if (!before) {
    say(Message::NothingToUndo);
    return Outcome::NothingToDo;
  }
  setPosition(*before);
  say(board_.isCovered() ? Message::AllCovered : Message::Blank);
  return Outcome::Done;
}

Game::Outcome Game::redo() {
  const CommandScope command(*this);
  if (searching_) return Outcome::Refused;
  const std::optional<BoardPosition> after = history_.redo();
  if (!after) {
    say(Message::NothingToRedo);
    return Outcome::NothingToDo;
  }
  setPosition(*after);
  say(board_.isCovered() ? Message::AllCovered : Message::Blank);
  return Outcome::Done;
}

std::optional<Hint> Game::hint(const std::function<bool()>& giveUp) {
  const CommandScope command(*this);
  if (mode_ != Mode::Try) return std::nullopt;
  hint_ = FindHint(board_, hintTries_, FirstMatchFinder::DefaultHelpers(), giveUp);
  switch (hint_->kind) {
    case Hint::Kind::PutDown: say(Message::HintPutDown); break;
    case Hint::Kind::TakeUp: say(Message::HintTakeUp); break;
    case Hint::Kind::Covered: say(Message::AllCovered); break;
    case Hint::Kind::Unknown: say(Message::HintUnknown); break;
  }
  return hint_;
}

std::optional<Square> Game::hintSquare() const {
  if (!hint_ || (hint_->kind != Hint::Kind::PutDown && hint_->kind != Hint::Kind::TakeUp)) return std::nullopt;
  return hint_->square;
}

std::optional<PositionTextError> Game::openPosition(std::string_view text) {
  const CommandScope command(*this);
  auto read = ReadPositionText(text, board_.side());
  if (const auto* error = std::get_if<PositionTextError>(&read)) {
    positionError_ = *error;
    say(Message::PositionRefused);
    return *error;
  }
  const auto& position = std::get<BoardPosition>(read);
  stopSearch();
  noteBoard();
  setPosition(position);
  boardChanged();
  say(board_.isCovered() ? Message::AllCovered : Message::Blank);
  return std::nullopt;
}

Game::Outcome Game::stepBack() {
  const CommandScope command(*this);
  if (mode_ != Mode::Solve) return Outcome::NothingToDo;
  if (searching_ && pace_ != Pace::Step) return Outcome::Refused;
  // At the step pace the search stops where the step back leaves it, for
  // the learner to look; the step key and GO go on from there.
  stopSearch();
  if (!rewind_.stepBack(search_)) {
    say(Message::NoStepBack);
    return Outcome::NothingToDo;
  }
  hint_.reset();
  sayWhereTheSearchStands();
  return Outcome::Done;
}

void Game::sayWhereTheSearchStands() {
  if (!stopIfTheSearchEnded()) say(Message::Solving);
}
