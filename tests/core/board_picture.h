// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Boards as small ASCII pictures, so that a failing test shows the board, and
// squares written as people read them: (column, row), both from 1, row 1 the top.
#pragma once

#include <string>
#include <vector>

#include "core/board.h"

// (column, row) counted from 1, as queens-solve prints a square.
struct Pos {
  int col, row;
  Square square() const { return Square::at(col - 1, row - 1); }
  friend bool operator==(Pos, Pos) = default;
};

inline Square At(int col, int row) { return Pos{col, row}.square(); }
inline Pos PosOf(Square s) { return {s.column() + 1, s.row() + 1}; }

// One line a row, the top row first: 'Q' a queen, '+' a covered square, '.' a free one.
template <class AnyBoard>
std::string BoardPicture(const AnyBoard& board) {
  std::string s;
  for (int row = 0; row < board.side(); ++row) {
    for (int col = 0; col < board.side(); ++col) {
      const SquareState state = board.state(Square::at(col, row, board.side()));
      s += state.hasQueen ? 'Q' : state.lines != 0 ? '+' : '.';
    }
    s += '\n';
  }
  return s;
}

// Puts queens down in the given order.
inline void PlaceAll(Board& board, const std::vector<Pos>& queens) {
  for (Pos q : queens) board.placeQueen(q.square());
}

// The squares of the queens in the order they were put down.
inline std::vector<Pos> Placed(const Board& board) {
  std::vector<Pos> v;
  for (Square s : board.placedQueens()) v.push_back(PosOf(s));
  return v;
}

inline std::string ToString(const std::vector<Pos>& squares) {
  std::string s;
  for (Pos q : squares) {
    s += '(';
    s += std::to_string(q.col);
    s += ',';
    s += std::to_string(q.row);
    s += ')';
  }
  return s;
}
