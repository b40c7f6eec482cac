// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// How the program names squares, for the window's core, the engine, the
// screen reader and queens-solve; the geometry they stand on is in
// board_geometry.h.
//
// People name squares as chess does: files a to z from left to right, ranks
// 1 to N from the bottom up, so a1 is the bottom-left square ("c7"); the
// (column,row) pairs of queens-solve count columns from 1 at the left and rows
// from 1 at the top ("(3,2)" is c7 on an 8-by-8 board).
#pragma once

#include <string>

#include "notation/board_geometry.h"

namespace notation {

// The file letter of a column (0 the left edge): 'a' to 'z'.
constexpr char FileName(int column) { return static_cast<char>('a' + column); }

// The chess name of the square at column and row, the row counted from the
// bottom (0 is rank 1): "a1", "h8", "z26".
inline std::string SquareName(int column, int rowFromBottom) {
  std::string name(1, FileName(column));
  name += std::to_string(rowFromBottom + 1);
  return name;
}

// The (column,row) pair of the square at column and row, the row counted from
// the top, both shown from 1: "(1,1)" is the top-left square.
inline std::string PairName(int column, int rowFromTop) {
  std::string name = "(";
  name += std::to_string(column + 1);
  name += ',';
  name += std::to_string(rowFromTop + 1);
  name += ')';
  return name;
}

}  // namespace notation
