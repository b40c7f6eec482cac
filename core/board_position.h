// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A board's side and its queens in the order they went down: what the
// player's history keeps, a position's text names, and a board is set to.
#pragma once

#include <vector>

#include "core/board.h"

struct BoardPosition {
  int side = ClassicSide;
  std::vector<Square> queens;  // squares of this side, no two on one line

  friend bool operator==(const BoardPosition&, const BoardPosition&) = default;
};

// The board's side and every queen on it once, in the order they went down
// as far as the board knows it (a queen taken up by hand that was not the
// last leaves the last one's place in the order to it): the rest after, in
// reading order.
BoardPosition PositionOf(const Board& board);
