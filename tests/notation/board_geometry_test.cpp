// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's geometry on the smallest, the window's first and the largest
// board: how many lines of each kind, which line passes through a square,
// the squares of a line in the order they are drawn, which squares share a
// line, and the squares a queen sees.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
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

// Two squares share the line of one kind, or none; in either order, and with
// the rows counted from the other edge.
TEST(BoardGeometry, SquaresShareTheLineOfOneKindOrNone) {
  struct Row {
    int columnA, rowA, columnB, rowB;
    std::optional<LineKind> shared;
  } rows[] = {
      {0, 0, 0, 0, LineKind::Row},       // the square itself
      {0, 0, 7, 0, LineKind::Row},       // one row
      {3, 0, 3, 7, LineKind::Column},    // one column
      {0, 0, 7, 7, LineKind::Falling},   // the long diagonal from the top left
      {0, 7, 7, 0, LineKind::Rising},    // the other long diagonal
      {25, 0, 0, 25, LineKind::Rising},  // corner to corner on 26x26
      {2, 3, 4, 1, LineKind::Rising},    // a short rising diagonal
      {5, 2, 6, 3, LineKind::Falling},   // neighbours on a falling diagonal
      {31, 0, 0, 31, LineKind::Rising},  // the engine's largest board
      {0, 0, 1, 2, std::nullopt},        // a knight's move
      {0, 0, 7, 6, std::nullopt},
      {25, 25, 0, 1, std::nullopt},
  };
  for (const Row& row : rows) {
    std::ostringstream named;
    named << '(' << row.columnA << ',' << row.rowA << ") (" << row.columnB << ',' << row.rowB << ')';
    const std::string pair = named.str();
    EXPECT_EQ(notation::SharedLine(row.columnA, row.rowA, row.columnB, row.rowB), row.shared) << pair;
    EXPECT_EQ(notation::SharedLine(row.columnB, row.rowB, row.columnA, row.rowA), row.shared) << pair << " swapped";
    EXPECT_EQ(notation::OnSameLine(row.columnA, row.rowA, row.columnB, row.rowB), row.shared.has_value()) << pair;
    // Counting rows from the other edge swaps the two diagonals and keeps lines lines.
    std::optional<LineKind> flipped = row.shared;
    if (flipped == LineKind::Rising) flipped = LineKind::Falling;
    else if (flipped == LineKind::Falling) flipped = LineKind::Rising;
    if (row.columnA == row.columnB && row.rowA == row.rowB) flipped = LineKind::Row;
    EXPECT_EQ(notation::SharedLine(row.columnA, notation::FlipRow(row.rowA, 32), row.columnB,
                                   notation::FlipRow(row.rowB, 32)),
              flipped)
        << pair << " flipped";
  }
}

// What a queen sees, drawn: Q the queen, - | / \ the squares of its row,
// column, rising and falling diagonal, . the squares it does not see.
std::vector<std::string> SeenFrom(Point queen, int side) {
  std::vector<std::string> picture(static_cast<size_t>(side), std::string(static_cast<size_t>(side), '.'));
  picture[static_cast<size_t>(queen.rowFromTop)][static_cast<size_t>(queen.column)] = 'Q';
  notation::ForEachSquareSeen(queen.column, queen.rowFromTop, side, [&](int c, int r, LineKind kind) {
    char& square = picture[static_cast<size_t>(r)][static_cast<size_t>(c)];
    square = square == '.' ? "-|/\\"[static_cast<int>(kind)] : '2';  // 2: seen twice
  });
  return picture;
}

TEST(BoardGeometry, AQueenSeesTheOtherSquaresOfItsFourLines) {
  struct Row {
    int side;
    Point queen;
    std::vector<std::string> seen;
  } rows[] = {
      {1, {0, 0}, {"Q"}},
      {2, {1, 0}, {"-Q",
                   "/|"}},
      {5, {1, 2}, {".|./.",
                   "\\|/..",
                   "-Q---",
                   "/|\\..",
                   ".|.\\."}},
      {8, {7, 7}, {"\\......|",
                   ".\\.....|",
                   "..\\....|",
                   "...\\...|",
                   "....\\..|",
                   ".....\\.|",
                   "......\\|",
                   "-------Q"}},
  };
  for (const Row& row : rows) {
    const std::string where = std::to_string(row.side) + "x" + std::to_string(row.side) + " queen at (" +
                              std::to_string(row.queen.column) + "," + std::to_string(row.queen.rowFromTop) + ")";
    EXPECT_EQ(SeenFrom(row.queen, row.side), row.seen) << where;
  }
}

// Line by line, each line in the order it is drawn: the order in which a
// board hands the squares round a queen to its painter.
TEST(BoardGeometry, TheSquaresSeenComeLineByLineInDrawingOrder) {
  std::vector<Point> seen;
  std::vector<LineKind> kinds;
  notation::ForEachSquareSeen(1, 1, 3, [&](int c, int r, LineKind kind) {
    seen.push_back({c, r});
    kinds.push_back(kind);
  });
  const std::vector<Point> order = {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {0, 2}, {2, 0}, {0, 0}, {2, 2}};
  const std::vector<LineKind> orderKinds = {LineKind::Row,    LineKind::Row,    LineKind::Column,  LineKind::Column,
                                            LineKind::Rising, LineKind::Rising, LineKind::Falling, LineKind::Falling};
  EXPECT_EQ(seen, order);
  EXPECT_EQ(kinds, orderKinds);
}

// On every square of each board, the walk and the pairwise rule agree: a
// queen sees each square it shares a line with once, along that line, and
// no other square.
TEST(BoardGeometry, TheWalkSeesWhatThePairwiseRuleSees) {
  for (const int side : {1, 2, 7, 8, 26}) {
    for (int at = 0; at < side * side; ++at) {
      const int column = at % side, row = at / side;
      const std::string where =
          std::to_string(side) + "x" + std::to_string(side) + " (" + std::to_string(column) + "," + std::to_string(row) + ")";
      std::vector<int> times(static_cast<size_t>(side * side), 0);
      notation::ForEachSquareSeen(column, row, side, [&](int c, int r, LineKind kind) {
        ++times[static_cast<size_t>(r * side + c)];
        EXPECT_EQ(notation::SharedLine(column, row, c, r), kind) << where << " sees (" << c << "," << r << ")";
      });
      for (int other = 0; other < side * side; ++other) {
        const bool sees = other != at && notation::OnSameLine(column, row, other % side, other / side);
        ASSERT_EQ(times[static_cast<size_t>(other)], sees ? 1 : 0) << where << " square " << other;
      }
    }
  }
}

}  // namespace
