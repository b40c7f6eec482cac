// The one seam between the puzzle core and whatever draws it.
#pragma once

#include <cstdint>

// Told about every square the board model changes, at the moment it changes,
// so that a running search is seen step by step.
class CellPainter {
 public:
  // 1 <= col, row <= 8; the square's Cell already holds its new state.
  virtual void PaintCell(uint8_t col, uint8_t row) = 0;

 protected:
  ~CellPainter() = default;
};
