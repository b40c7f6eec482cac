// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's geometry on the smallest, the window's first and the largest
// board: how many lines of each kind, which line passes through a square,
// and the squares of a line in the order they are drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/board_geometry.h"

namespace {

using notation::LineKind;

const char* Name(LineKind kind) {
  switch (kind) {
    case LineKind::Row: return "row";
    case LineKind::Column: return "column";
    case LineKind::Rising: return "rising";
    case LineKind::Falling: return "falling";
  }
  return "?";
}

struct Point {
  int column, rowFromTop;
  friend bool operator==(Point, Point) = default;
};

std::vector<Point> SquaresOf(LineKind kind, int number, int side) {
  std::vector<Point> squares;
  notation::ForEachSquareOnLine(kind, number, side, [&](int c, int r) { squares.push_back({c, r}); });
  return squares;
}

TEST(BoardGeometry, LinesThroughCornersAndTheirSquaresInDrawingOrder) {
  struct Row {
    int side;
    LineKind kind;
    Point through;
    int number;                  // the line through that square
    std::vector<Point> squares;  // the whole line, as it is drawn
  } rows[] = {
      {1, LineKind::Row, {0, 0}, 0, {{0, 0}}},
      {1, LineKind::Column, {0, 0}, 0, {{0, 0}}},
      {1, LineKind::Rising, {0, 0}, 0, {{0, 0}}},
      {1, LineKind::Falling, {0, 0}, 0, {{0, 0}}},
      // 8×8: the top-left corner's rising line is the corner alone; its
      // falling line is the long diagonal, drawn from the top.
      {8, LineKind::Rising, {0, 0}, 0, {{0, 0}}},
      {8, LineKind::Falling, {0, 0}, 7, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
      {8, LineKind::Rising, {7, 0}, 7, {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {7, 0}}},
      {8, LineKind::Falling, {7, 0}, 14, {{7, 0}}},
      {8, LineKind::Rising, {5, 4}, 9, {{2, 7}, {3, 6}, {4, 5}, {5, 4}, {6, 3}, {7, 2}}},
      {8, LineKind::Falling, {2, 1}, 8, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}},
      {8, LineKind::Row, {2, 1}, 1, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
      {8, LineKind::Column, {2, 1}, 2, {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}},
      // 26×26: the far corners' short lines.
      {26, LineKind::Rising, {25, 25}, 50, {{25, 25}}},
      {26, LineKind::Falling, {0, 25}, 0, {{0, 25}}},
      {26, LineKind::Rising, {24, 25}, 49, {{24, 25}, {25, 24}}},
  };
  for (const Row& row : rows) {
    const std::string where = std::to_string(row.side) + "x" + std::to_string(row.side) + " " + Name(row.kind) +
                              " through (" + std::to_string(row.through.column) + "," +
                              std::to_string(row.through.rowFromTop) + ")";
    EXPECT_EQ(notation::LineNumber(row.kind, row.through.column, row.through.rowFromTop, row.side), row.number)
        << where;
    EXPECT_EQ(SquaresOf(row.kind, row.number, row.side), row.squares) << where;
  }
}

// Every square of every board lies on exactly one line of each kind, the
// lines are numbered 0 to LineCount - 1, and walking a line visits exactly
// the squares numbered with it.
TEST(BoardGeometry, LinesPartitionEveryBoard) {
  for (const int side : {1, 2, 8, 25, 26}) {
    for (const LineKind kind : notation::LineKinds) {
      const std::string where = std::to_string(side) + "x" + std::to_string(side) + " " + Name(kind);
      std::vector<int> seen(static_cast<size_t>(side * side), 0);
      for (int number = 0; number < notation::LineCount(kind, side); ++number) {
        const std::vector<Point> squares = SquaresOf(kind, number, side);
        EXPECT_FALSE(squares.empty()) << where << " line " << number;
        for (const Point p : squares) {
          EXPECT_EQ(notation::LineNumber(kind, p.column, p.rowFromTop, side), number) << where;
          ++seen[static_cast<size_t>(p.rowFromTop * side + p.column)];
        }
      }
      for (int i = 0; i < side * side; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], 1) << where << " square " << i;
    }
  }
  EXPECT_EQ(notation::MostLines, notation::LineCount(LineKind::Rising, notation::MaxSide));
}

}  // namespace
