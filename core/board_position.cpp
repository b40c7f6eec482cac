// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/board_position.h"

#include <algorithm>

BoardPosition PositionOf(const Board& board) {
  BoardPosition position{board.side(), {}};
  for (Square queen : board.placedQueens())
    if (board.state(queen).hasQueen) position.queens.push_back(queen);
  for (int index = 0; index < board.squareCount() && position.queens.size() < static_cast<std::size_t>(board.queenCount()); ++index) {
    const Square square = board.square(index);
    if (board.state(square).hasQueen && std::find(position.queens.begin(), position.queens.end(), square) == position.queens.end())
      position.queens.push_back(square);
  }
  return position;
}
