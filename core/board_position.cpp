// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/board_position.h"

#include <algorithm>

BoardPosition PositionOf(const Board& board) {
  BoardPosition position{board.side(), {}};
  const auto listed = [&position](Square square) {
    return std::find(position.queens.begin(), position.queens.end(), square) != position.queens.end();
  };
  // After a queen other than the last was taken up by hand, the order can
  // name a square twice (it was taken up, then a queen went there again) or
  // one without a queen: each queen on the board is listed once.
  for (Square queen : board.placedQueens())
    if (board.state(queen).hasQueen && !listed(queen)) position.queens.push_back(queen);
  for (int index = 0; index < board.squareCount(); ++index) {
    const Square square = board.square(index);
    if (board.state(square).hasQueen && !listed(square)) position.queens.push_back(square);
  }
  return position;
}
