// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Square names and the row flip between the two ways of counting rows, on
// the corners of the smallest, the window's and the largest board.
#include <gtest/gtest.h>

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

}  // namespace
