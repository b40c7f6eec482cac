// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// How the program names squares, and which squares share a line: the one
// place both are defined, for the window's core, the engine, the screen
// reader and queens-solve.
//
// People name squares as chess does: files a to z from left to right, ranks
// 1 to N from the bottom up, so a1 is the bottom-left square ("c7"); the
// (column,row) pairs of queens-solve count columns from 1 at the left and rows
// from 1 at the top ("(3,2)" is c7 on an 8-by-8 board).
//
// Rows are stored counted from 0, each library its own way:
//   - core (the 8-by-8 window) counts rows from the top, in reading order;
//   - the engine counts rows from the bottom, so that row r is rank r + 1.
// FlipRow converts between the two; it is the only row flip in the program.
#pragma once

#include <string>

namespace notation {

// Boards are 1 to MaxSide squares on a side, one letter a file.
inline constexpr int MaxSide = 26;

// A row counted from the top as counted from the bottom, and back.
constexpr int FlipRow(int row, int side) { return side - 1 - row; }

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

// Two squares share a line when they stand on one row, column or diagonal
// (a square shares every line with itself). Either row count will do, as long
// as both squares use the same one.
constexpr bool OnSameLine(int columnA, int rowA, int columnB, int rowB) {
  const int dc = columnA - columnB, dr = rowA - rowB;
  return dr == 0 || dc == 0 || dr == dc || dr == -dc;
}

}  // namespace notation
