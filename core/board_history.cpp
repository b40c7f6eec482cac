// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/board_history.h"

void BoardHistory::record(const BoardPosition& position) {
  if (position == positions_[at_]) return;
  positions_.erase(positions_.begin() + static_cast<std::ptrdiff_t>(at_) + 1, positions_.end());
  positions_.push_back(position);
  if (positions_.size() > MostPositions) positions_.pop_front();
  at_ = positions_.size() - 1;
}

std::optional<BoardPosition> BoardHistory::undo() {
  if (!canUndo()) return std::nullopt;
  return positions_[--at_];
}

std::optional<BoardPosition> BoardHistory::redo() {
  if (!canRedo()) return std::nullopt;
  return positions_[++at_];
}
