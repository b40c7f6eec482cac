// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's geometry, the one place it is defined for the window's core,
// the engine, the screen reader and queens-solve: the sides a board may
// have, the two ways of counting rows and the flip between them, the four
// kinds of line with the number of each line of a kind, and from those the
// squares a queen sees. LineNumber is the one rule for which squares make a
// line; the rest is built on it (the walk along a line is its inverse), and
// the core's and the engine's bit sets are built from these.
//
// Rows are counted from 0 in one of two ways:
//   - from the top, in reading order (the window's core, and what people see
//     as "(column,row)" pairs);
//   - from the bottom, so that row r is rank r + 1 (the engine, and chess
//     names).
// FlipRow converts between the two; it is the only row flip in the program.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace notation {

// Boards are MinSide to MaxSide squares on a side, one letter a file; the
// window starts with the classic board.
inline constexpr int MinSide = 1;
inline constexpr int MaxSide = 26;
inline constexpr int ClassicSide = 8;
// The counting engine and queens-solve's counts reach further, to check
// published terms past the window's boards; squares past the 26th file have
// no letter, so those boards are counted, not listed or drawn.
inline constexpr int EngineMaxSide = 32;

// A row counted from the top as counted from the bottom, and back.
constexpr int FlipRow(int row, int side) { return side - 1 - row; }

// The four kinds of line through a square. Rising diagonals run from lower
// left to upper right, falling ones from upper left to lower right.
enum class LineKind : uint8_t { Row, Column, Rising, Falling };
inline constexpr std::array<LineKind, 4> LineKinds = {LineKind::Row, LineKind::Column, LineKind::Rising,
                                                      LineKind::Falling};

// How many lines of a kind a board of side has: side rows or columns,
// 2 × side - 1 diagonals of each direction.
constexpr int LineCount(LineKind kind, int side) {
  return kind == LineKind::Row || kind == LineKind::Column ? side : 2 * side - 1;
}
// The most lines of one kind on any board.
inline constexpr int MostLines = 2 * MaxSide - 1;

// The 64-bit words that hold one bit for each square of a side × side board.
constexpr int SquareWordsFor(int side) { return (side * side + 63) / 64; }

// The number (0 to LineCount - 1) of the line of a kind through the square
// at column and row, the row counted from the top: rows top to bottom,
// columns left to right, rising diagonals from the top-left corner
// (column + row), falling ones from the bottom-left corner
// (column - row + side - 1).
constexpr int LineNumber(LineKind kind, int column, int rowFromTop, int side) {
  switch (kind) {
    case LineKind::Row: return rowFromTop;
    case LineKind::Column: return column;
    case LineKind::Rising: return column + rowFromTop;
    case LineKind::Falling: return column - rowFromTop + side - 1;
  }
  return 0;
}

// Calls visit(column, rowFromTop) for every square of line `number` of a
// kind, in the order the line is drawn: a row left to right, a column top
// to bottom, a rising diagonal bottom to top, a falling one top to bottom.
template <class Visit>
constexpr void ForEachSquareOnLine(LineKind kind, int number, int side, Visit&& visit) {
  int column = 0, rowFromTop = 0, stepColumn = 1, stepRow = 0;
  switch (kind) {
    case LineKind::Row: rowFromTop = number; break;
    case LineKind::Column: column = number, stepColumn = 0, stepRow = 1; break;
    case LineKind::Rising:  // column + row = number, from its lowest square
      rowFromTop = number < side ? number : side - 1, column = number - rowFromTop, stepRow = -1;
      break;
    case LineKind::Falling:  // column - row = number - (side - 1), from its highest square
      column = number < side ? 0 : number - (side - 1), rowFromTop = column - number + side - 1, stepRow = 1;
      break;
  }
  for (; column >= 0 && column < side && rowFromTop >= 0 && rowFromTop < side;
       column += stepColumn, rowFromTop += stepRow)
    visit(column, rowFromTop);
}

// The kind of line two squares share, or none: a queen on one sees the
// other exactly when they share one. Two different squares share one line at most;
// a square shares every line with itself (then the row is named). Either row
// count will do, as long as both squares use the same one; the numbers of one
// side compare alike on any side.
constexpr std::optional<LineKind> SharedLine(int columnA, int rowA, int columnB, int rowB) {
  for (const LineKind kind : LineKinds)
    if (LineNumber(kind, columnA, rowA, MaxSide) == LineNumber(kind, columnB, rowB, MaxSide)) return kind;
  return std::nullopt;
}
constexpr bool OnSameLine(int columnA, int rowA, int columnB, int rowB) {
  return SharedLine(columnA, rowA, columnB, rowB).has_value();
}

// The squares a queen on column and rowFromTop sees, itself left out: calls
// visit(column, rowFromTop, kind) for every other square of its four lines,
// line by line in LineKinds' order, each in the order it is drawn (see
// ForEachSquareOnLine).
template <class Visit>
constexpr void ForEachSquareSeen(int column, int rowFromTop, int side, Visit&& visit) {
  for (const LineKind kind : LineKinds)
    ForEachSquareOnLine(kind, LineNumber(kind, column, rowFromTop, side), side, [&](int c, int r) {
      if (c != column || r != rowFromTop) visit(c, r, kind);
    });
}

}  // namespace notation
