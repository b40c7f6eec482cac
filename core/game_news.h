// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a game command changed, noted while it runs and taken once it has
// returned: a front end reacts to a command as a whole, never from inside it.
#pragma once

#include <utility>
#include <vector>

#include "core/game.h"

// The changes of one or more commands, in the order a front end applies them.
struct GameNews {
  bool boardResized = false;  // the board got another side
  bool modeChanged = false;
  bool boardCleared = false;  // every square to be drawn again
  bool searchStarted = false;
  bool searchStopped = false;  // after searchStarted when a search both began and ended
  // Every message said, in order, repeats included: a message said again
  // is news for a reader too. The status line shows the last.
  std::vector<Message> messages;

  bool any() const {
    return boardResized || modeChanged || boardCleared || searchStarted || searchStopped || !messages.empty();
  }
};

// The game's listener that only notes: take() hands over what changed since
// the last take() and starts afresh.
class GameNewsRecorder : public Game::Listener {
 public:
  GameNews take() { return std::exchange(news_, GameNews{}); }
  const GameNews& peek() const { return news_; }

  void modeChanged() override { news_.modeChanged = true; }
  void messageSaid(Message message) override { news_.messages.push_back(message); }
  void boardCleared() override { news_.boardCleared = true; }
  void searchStarted() override {
    news_.searchStarted = true;
    news_.searchStopped = false;
  }
  void searchStopped() override { news_.searchStopped = true; }
  void boardResized() override { news_.boardResized = true; }

 private:
  GameNews news_;
};
