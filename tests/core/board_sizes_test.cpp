// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board on every side: each square's state, the first free square and
// the cover test against queens' lines worked out square by square, and the
// squares a painter is handed.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "core/board.h"
#include "notation/board_notation.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"

namespace {

// Sides around the word boundaries of the bit sets (64 squares a word).
const int kSides[] = {1, 2, 3, 5, 8, 9, 11, 16, 17, 25, 26};

// What a square's state must be with these queens on a board of this side.
SquareState ExpectedState(Square square, const std::vector<Square>& queens) {
  SquareState state;
  for (Square q : queens) {
    if (q == square) {
      state.hasQueen = true;
      continue;
    }
    if (q.row() == square.row()) state.lines |= LineBits(Line::Row);
    if (q.column() == square.column()) state.lines |= LineBits(Line::Column);
    if (q.column() + q.row() == square.column() + square.row()) state.lines |= LineBits(Line::Rising);
    if (q.column() - q.row() == square.column() - square.row()) state.lines |= LineBits(Line::Falling);
  }
  return state;
}

void ExpectMatches(const Board& board, const std::vector<Square>& queens) {
  int firstFree = -1;
  bool allCovered = true;
  for (int i = 0; i < board.squareCount(); ++i) {
    const Square square = board.square(i);
    const SquareState expected = ExpectedState(square, queens);
    ASSERT_EQ(board.state(square), expected) << "square " << i << "\n" << BoardPicture(board);
    if (expected.isFree()) {
      allCovered = false;
      if (firstFree < 0) firstFree = i;
    }
  }
  ASSERT_EQ(board.firstFreeIndexFrom(0), firstFree) << BoardPicture(board);
  ASSERT_EQ(board.isCovered(), allCovered) << BoardPicture(board);
  ASSERT_EQ(board.queenCount(), static_cast<int>(queens.size()));
}

TEST(BoardSizes, RandomPlayKeepsEverySquareTheFreeSquareAndTheCoverRight) {
  std::mt19937 random(7);
  for (int side : kSides) {
    SCOPED_TRACE(std::to_string(side) + "×" + std::to_string(side));
    Board board(side);
    ASSERT_EQ(board.side(), side);
    std::vector<Square> queens;
    for (int move = 0; move < 400; ++move) {
      const Square square = board.square(static_cast<int>(random() % static_cast<unsigned>(board.squareCount())));
      const SquareState state = board.state(square);
      if (state.hasQueen) {
        board.removeQueen(square);
        std::erase(queens, square);
      } else if (state.isFree()) {
        board.placeQueen(square);
        queens.push_back(square);
      } else {
        continue;
      }
      ExpectMatches(board, queens);
      if (board.isCovered()) {
        // Start over, so that every side sees many covers and uncovers.
        board.clear();
        queens.clear();
        ExpectMatches(board, queens);
      }
    }
  }
}

TEST(BoardSizes, FirstFreeSquareFromEveryStart) {
  for (int side : kSides) {
    Board board(side);
    board.placeQueen(board.squareAt(side / 2, side / 2));
    for (int from = 0; from <= board.squareCount(); ++from) {
      int expected = -1;
      for (int i = from; i < board.squareCount() && expected < 0; ++i)
        if (board.state(board.square(i)).isFree()) expected = i;
      ASSERT_EQ(board.firstFreeIndexFrom(from), expected) << side << "×" << side << " from " << from;
    }
  }
}

TEST(BoardSizes, APainterGetsTheQueenThenEachLineInRedrawOrder) {
  for (int side : kSides) {
    for (int i = 0; i < side * side; ++i) {
      Board board(side);
      RecordingPainter painter(board);
      board.setPainter(&painter);
      const Square queen = board.square(i);
      board.placeQueen(queen);
      ASSERT_FALSE(painter.calls.empty());
      ASSERT_EQ(painter.calls[0].square, queen);
      int sharing = 0;
      for (int j = 0; j < side * side; ++j)
        if (j != i && notation::OnSameLine(queen.column(), queen.row(), board.square(j).column(), board.square(j).row()))
          ++sharing;
      ASSERT_EQ(static_cast<int>(painter.calls.size()), 1 + sharing) << side << "×" << side << " square " << i;
      // Row left to right, column top to bottom, rising diagonal bottom to
      // top, falling diagonal top to bottom: each line's squares in that
      // order, the lines in that order.
      int lastLine = 0, lastColumn = -1, lastRow = -1;
      for (size_t k = 1; k < painter.calls.size(); ++k) {
        const PaintedSquare& call = painter.calls[k];
        const int line = call.state.lines;
        ASSERT_EQ(std::popcount(static_cast<unsigned>(line)), 1) << "one line of one queen";
        ASSERT_GE(line, lastLine);
        const int column = call.square.column(), row = call.square.row();
        if (line == lastLine) {
          if (line == LineBits(Line::Column)) ASSERT_GT(row, lastRow);
          else ASSERT_GT(column, lastColumn);
        }
        lastLine = line, lastColumn = column, lastRow = row;
      }
    }
  }
}

TEST(BoardSizes, AtMostSideQueensAndResizeEmptiesTheBoard) {
  Board board(4);
  for (Square q : {board.squareAt(1, 0), board.squareAt(3, 1), board.squareAt(0, 2), board.squareAt(2, 3)})
    board.placeQueen(q);
  ASSERT_EQ(board.queenCount(), 4);
  EXPECT_TRUE(board.isCovered());
  board.placeQueen(board.squareAt(0, 0));
  EXPECT_EQ(board.queenCount(), 4) << "a fifth queen on 4×4 is refused";
  board.resize(11);
  EXPECT_EQ(board.side(), 11);
  EXPECT_EQ(board.queenCount(), 0);
  EXPECT_EQ(board.firstFreeIndexFrom(0), 0);
  EXPECT_FALSE(board.isCovered());
  board.resize(40);
  EXPECT_EQ(board.side(), 26);
  board.resize(0);
  EXPECT_EQ(board.side(), 1);
  board.placeQueen(board.square(0));
  EXPECT_TRUE(board.isCovered()) << "one queen covers 1×1";
}

}  // namespace
