// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// For each square, the other squares of its four lines: in redraw order for
// the painter, and as ready-made masks for the fast bookkeeping.
#pragma once

#include <array>
#include <cstdint>

#include "core/square.h"
#include "core/square_state.h"

struct LineSquare {
  Square square;
  Line line;  // the line of the queen's that passes through square
};

struct SquareLines {
  uint8_t count = 0;                     // 21 to 27
  std::array<LineSquare, 27> squares{};  // the row left to right, the column top to bottom,
                                         // the rising diagonal bottom to top, the falling one top to bottom
  std::array<uint64_t, 4> lineMasks{};   // the squares of the row, column, rising and falling line
  std::array<uint8_t, 2 * SquareCount> stateXor{};  // each square's lines byte flipped by its line's bit
};

// The lines through square, not counting the square itself.
const SquareLines& LinesThrough(Square square);
