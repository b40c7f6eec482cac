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
  for (const notation::LineKind kind : notation::LineKinds) {
    const auto line = static_cast<Line>(1U << static_cast<int>(kind));
    notation::ForEachSquareOnLine(kind, notation::LineNumber(kind, column, row, side), side, [&](int c, int r) {
      const Square square = Square::at(c, r, side);
      if (square != through) visit(square, line);
    });
  }
}
