// A painter that remembers every square it is asked to draw, with the state
// the square had at that moment.
#pragma once

#include <vector>

#include "core/puzzle.h"

struct PaintedCell {
  uint8_t col, row;
  Cell state;
  friend bool operator==(const PaintedCell&, const PaintedCell&) = default;
};

// Board: any model with cell(col, row), the core's or the test's reference.
template <class Board>
class RecordingPainterOf : public CellPainter {
 public:
  explicit RecordingPainterOf(const Board& b) : board_(b) {}
  void PaintCell(uint8_t col, uint8_t row) override { calls.push_back({col, row, board_.cell(col, row)}); }
  std::vector<PaintedCell> calls;

 private:
  const Board& board_;
};

using RecordingPainter = RecordingPainterOf<Puzzle>;
