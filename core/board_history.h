// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The player's board through time: every position it had, the one shown
// among them, and undo and redo between them.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "core/board_position.h"

class BoardHistory {
 public:
  // The most positions kept; the oldest are forgotten past it.
  static constexpr std::size_t MostPositions = 10'000;

  // The history holds position alone.
  explicit BoardHistory(BoardPosition start = {}) { positions_.push_back(std::move(start)); }

  // The board changed to position: it follows the one shown, and the
  // positions that redo would have brought back are forgotten. The position
  // shown again is no change.
  void record(const BoardPosition& position);
  // The position before the one shown, now shown; none at the start.
  std::optional<BoardPosition> undo();
  // The position after the one shown, now shown; none at the end.
  std::optional<BoardPosition> redo();

  const BoardPosition& current() const { return positions_[at_]; }
  bool canUndo() const { return at_ > 0; }
  bool canRedo() const { return at_ + 1 < positions_.size(); }
  std::size_t size() const { return positions_.size(); }

 private:
  std::deque<BoardPosition> positions_;
  std::size_t at_ = 0;  // the position shown
};
