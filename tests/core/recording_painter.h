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

class RecordingPainter : public CellPainter {
 public:
  explicit RecordingPainter(const Puzzle& p) : puzzle_(p) {}
  void PaintCell(uint8_t col, uint8_t row) override { calls.push_back({col, row, puzzle_.cell(col, row)}); }
  std::vector<PaintedCell> calls;

 private:
  const Puzzle& puzzle_;
};
