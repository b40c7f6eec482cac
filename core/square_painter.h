// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The one seam between the puzzle core and whatever draws it.
#pragma once

#include "core/square.h"

// Told about every square the board changes, at the moment it changes, so
// that a running search is seen step by step.
class SquarePainter {
 public:
  // The board already holds the square's new state.
  virtual void paintSquare(Square square) = 0;

 protected:
  ~SquarePainter() = default;
};
