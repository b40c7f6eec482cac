// Boards as small ASCII pictures, so that a failing test shows the board.
#pragma once

#include <string>
#include <vector>

#include "core/puzzle.h"

// Eight lines, row 1 first: 'Q' a queen, '+' a covered square, '.' a free one.
inline std::string BoardPicture(const Puzzle& p) {
  std::string s;
  for (uint8_t row = 1; row <= 8; ++row) {
    for (uint8_t col = 1; col <= 8; ++col) {
      const Cell c = p.cell(col, row);
      s += c.hasQueen ? 'Q' : c.coverBits ? '+' : '.';
    }
    s += '\n';
  }
  return s;
}

// Puts queens down in the given order on a cleared board.
inline void PlaceAll(Puzzle& p, const std::vector<CellPos>& queens) {
  for (CellPos q : queens) p.PlaceQueen(q.col, q.row);
}

// The squares of the placement stack, bottom first.
inline std::vector<CellPos> Stack(const Puzzle& p) {
  std::vector<CellPos> v;
  for (uint8_t k = 1; k <= p.queenCount(); ++k) v.push_back(p.placedQueen(k));
  return v;
}

inline std::string ToString(const std::vector<CellPos>& squares) {
  std::string s;
  for (CellPos q : squares) s += "(" + std::to_string(q.col) + "," + std::to_string(q.row) + ")";
  return s;
}
