// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A painter that remembers every square it is asked to draw, with the state
// the square had at that moment.
#pragma once

#include <vector>

#include "core/board.h"

struct PaintedSquare {
  Square square;
  SquareState state;
  friend bool operator==(const PaintedSquare&, const PaintedSquare&) = default;
};

// AnyBoard: a model with state(Square), the core's or the test's reference.
template <class AnyBoard>
class RecordingPainterOf : public SquarePainter {
 public:
  explicit RecordingPainterOf(const AnyBoard& board) : board_(board) {}
  void paintSquare(Square square) override { calls.push_back({square, board_.state(square)}); }
  std::vector<PaintedSquare> calls;

 private:
  const AnyBoard& board_;
};

using RecordingPainter = RecordingPainterOf<Board>;
