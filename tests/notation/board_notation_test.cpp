// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Square names, the row flip between the two ways of counting rows, and
// which squares share a line, on the corners of the smallest, the window's
// and the largest board.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "notation/board_notation.h"

namespace {

TEST(BoardNotation, CornersAreNamedAsChessAndPairsName) {
  struct Row {
    int side, column, rowFromTop;
    const char* square;  // its chess name
    const char* pair;    // its (column,row) pair
  } rows[] = {
      {1, 0, 0, "a1", "(1,1)"},
      {8, 0, 0, "a8", "(1,1)"},     // top left
      {8, 7, 0, "h8", "(8,1)"},     // top right
      {8, 0, 7, "a1", "(1,8)"},     // bottom left
      {8, 7, 7, "h1", "(8,8)"},     // bottom right
      {8, 2, 1, "c7", "(3,2)"},
      {26, 0, 0, "a26", "(1,1)"},
      {26, 25, 0, "z26", "(26,1)"},
      {26, 0, 25, "a1", "(1,26)"},
      {26, 25, 25, "z1", "(26,26)"},
  };
  for (const Row& row : rows) {
    const std::string where = std::to_string(row.side) + "x" + std::to_string(row.side) + " " + row.square;
    const int rowFromBottom = notation::FlipRow(row.rowFromTop, row.side);
    EXPECT_EQ(notation::SquareName(row.column, rowFromBottom), row.square) << where;
    EXPECT_EQ(notation::PairName(row.column, row.rowFromTop), row.pair) << where;
    // Flipping twice gives the row back: the conversion goes both ways.
    EXPECT_EQ(notation::FlipRow(rowFromBottom, row.side), row.rowFromTop) << where;
  }
}

TEST(BoardNotation, SquaresShareALineOnARowAColumnOrADiagonal) {
  struct Row {
    int columnA, rowA, columnB, rowB;
    bool same;
  } rows[] = {
      {0, 0, 0, 0, true},     // the square itself
      {0, 0, 7, 0, true},     // one row
      {3, 0, 3, 7, true},     // one column
      {0, 0, 7, 7, true},     // the long diagonal
      {0, 7, 7, 0, true},     // the other long diagonal
      {25, 0, 0, 25, true},   // corner to corner on 26x26
      {2, 3, 4, 1, true},     // a short anti-diagonal
      {0, 0, 1, 2, false},    // a knight's move
      {0, 0, 7, 6, false},
      {25, 25, 0, 1, false},
  };
  for (const Row& row : rows) {
    std::ostringstream named;
    named << '(' << row.columnA << ',' << row.rowA << ") (" << row.columnB << ',' << row.rowB << ')';
    const std::string pair = named.str();
    EXPECT_EQ(notation::OnSameLine(row.columnA, row.rowA, row.columnB, row.rowB), row.same) << pair;
    EXPECT_EQ(notation::OnSameLine(row.columnB, row.rowB, row.columnA, row.rowA), row.same) << pair << " swapped";
    // Counting rows from the other edge keeps lines lines.
    EXPECT_EQ(notation::OnSameLine(row.columnA, notation::FlipRow(row.rowA, 26), row.columnB,
                                   notation::FlipRow(row.rowB, 26)),
              row.same)
        << pair << " flipped";
  }
}

}  // namespace
