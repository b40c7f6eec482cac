// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The other squares of the four lines through a square, in the order a
// painter redraws them.
#pragma once

#include "core/square.h"
#include "core/square_state.h"

// Calls visit(square, line) for every square that shares a line with
// through, not through itself: the row left to right, the column top to
// bottom, the rising diagonal bottom to top, the falling one top to bottom.
template <class Visit>
void WalkLinesThrough(Square through, Visit&& visit) {
  const int side = through.side(), column = through.column(), row = through.row();
  struct Walk {
    Line line;
    int startColumn, startRow, stepColumn, stepRow;
  };
  const Walk walks[] = {
      {Line::Row, 0, row, 1, 0},
      {Line::Column, column, 0, 0, 1},
      {Line::Rising, column + row - (side - 1), side - 1, 1, -1},
      {Line::Falling, column - row, 0, 1, 1},
  };
  for (const Walk& walk : walks) {
    for (int i = 0; i < side; ++i) {
      const auto square = Square::tryAt(walk.startColumn + i * walk.stepColumn, walk.startRow + i * walk.stepRow, side);
      if (square && *square != through) visit(*square, walk.line);
    }
  }
}
