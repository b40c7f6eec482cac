// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board: cover bookkeeping, the order of queens, the redraw order.
#include <gtest/gtest.h>

#include "core/board.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"

namespace {

const std::vector<Pos> kFiveQueens = {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}};
const std::vector<Pos> kEightQueens = {{1, 1}, {5, 2}, {8, 3}, {6, 4}, {3, 5}, {7, 6}, {2, 7}, {4, 8}};

int CoveredWithoutQueen(const Board& b) {
  int n = 0;
  for (int i = 0; i < ClassicSquareCount; ++i) n += b.state(Square::fromIndex(i)).lines != 0;
  return n;
}

TEST(Board, OneQueenFlipsEveryOtherSquareOfItsFourLines) {
  struct Row {
    Pos queen;
    int flipped;
  } rows[] = {{{1, 1}, 21}, {{8, 8}, 21}, {{8, 1}, 21}, {{1, 8}, 21}, {{4, 4}, 27}, {{5, 5}, 27}, {{2, 1}, 21}, {{3, 2}, 23}};
  for (const Row& row : rows) {
    Board b;
    RecordingPainter painter(b);
    b.setPainter(&painter);
    b.placeQueen(row.queen.square());
    SCOPED_TRACE(ToString({row.queen}) + "\n" + BoardPicture(b));
    EXPECT_EQ(CoveredWithoutQueen(b), row.flipped);
    EXPECT_EQ(b.state(row.queen.square()), (SquareState{true, 0}));
    EXPECT_EQ(painter.calls.size(), 1u + static_cast<size_t>(row.flipped));  // the queen's square, then each flipped one
  }
}

TEST(Board, CornerQueenCoversRowColumnAndFallingDiagonalOnly) {
  Board b;
  b.placeQueen(At(1, 1));
  EXPECT_EQ(BoardPicture(b),
            "Q+++++++\n"
            "++......\n"
            "+.+.....\n"
            "+..+....\n"
            "+...+...\n"
            "+....+..\n"
            "+.....+.\n"
            "+......+\n");
  EXPECT_EQ(b.state(At(5, 1)).lines, LineBits(Line::Row));
  EXPECT_EQ(b.state(At(1, 5)).lines, LineBits(Line::Column));
  EXPECT_EQ(b.state(At(5, 5)).lines, LineBits(Line::Falling));
}

TEST(Board, LinesOfTwoQueensCombine) {
  Board b;
  PlaceAll(b, {{1, 1}, {3, 2}});
  // Each square lists the lines of every queen that reaches it.
  EXPECT_EQ(b.state(At(3, 1)).lines, LineBits(Line::Row, Line::Column));
  EXPECT_EQ(b.state(At(2, 3)).lines, LineBits(Line::Rising));
  EXPECT_EQ(b.state(At(2, 2)).lines, LineBits(Line::Falling, Line::Row));
  EXPECT_EQ(b.state(At(4, 1)).lines, LineBits(Line::Row, Line::Rising));
}

TEST(Board, TakingAQueenUpRestoresEveryLineAndTheCount) {
  const std::vector<std::vector<Pos>> setups = {{}, {{1, 1}}, {{1, 1}, {3, 2}}, {{1, 1}, {3, 2}, {5, 3}, {2, 4}}};
  for (const auto& setup : setups) {
    for (int i = 0; i < ClassicSquareCount; ++i) {
      const Square square = Square::fromIndex(i);
      Board b;
      PlaceAll(b, setup);
      if (!b.state(square).isFree()) continue;
      const Board before = b;
      b.placeQueen(square);
      b.removeQueen(square);
      SCOPED_TRACE(ToString(setup) + " + " + ToString({PosOf(square)}));
      EXPECT_EQ(BoardPicture(b), BoardPicture(before));
      for (int j = 0; j < ClassicSquareCount; ++j)
        ASSERT_EQ(b.state(Square::fromIndex(j)), before.state(Square::fromIndex(j))) << "square " << j;
      EXPECT_EQ(b.queenCount(), before.queenCount());
      EXPECT_EQ(Placed(b), Placed(before));
    }
  }
}

TEST(Board, CoveredOnlyWhenAll64SquaresAreCovered) {
  Board b;
  EXPECT_FALSE(b.isCovered());
  PlaceAll(b, {kFiveQueens.begin(), kFiveQueens.end() - 1});
  EXPECT_FALSE(b.isCovered()) << BoardPicture(b);
  b.placeQueen(At(4, 5));
  EXPECT_TRUE(b.isCovered()) << BoardPicture(b);
  b.removeQueen(At(3, 2));  // not the last placed: the board is open again
  EXPECT_FALSE(b.isCovered()) << BoardPicture(b);
}

TEST(Board, SquaresAreRedrawnOneByOneInLineOrderWithTheirNewState) {
  Board b;
  RecordingPainter painter(b);
  b.setPainter(&painter);
  b.placeQueen(At(3, 5));
  const std::vector<Pos> expected = {
      {3, 5},                                                  // the queen's own square
      {1, 5}, {2, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5},  // row, left to right
      {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 6}, {3, 7}, {3, 8},  // column, top to bottom
      {1, 7}, {2, 6}, {4, 4}, {5, 3}, {6, 2}, {7, 1},          // rising diagonal, bottom to top
      {1, 3}, {2, 4}, {4, 6}, {5, 7}, {6, 8},                  // falling diagonal, top to bottom
  };
  auto paintedSquares = [&] {
    std::vector<Pos> v;
    for (const PaintedSquare& call : painter.calls) v.push_back(PosOf(call.square));
    return v;
  };
  EXPECT_EQ(ToString(paintedSquares()), ToString(expected));
  ASSERT_EQ(painter.calls.size(), expected.size());
  // The queen's square is drawn with its queen; each line square is drawn
  // after its own bit is set, not before.
  EXPECT_EQ(painter.calls[0].state, (SquareState{true, 0}));
  EXPECT_EQ(painter.calls[1].state.lines, LineBits(Line::Row));
  EXPECT_EQ(painter.calls[8].state.lines, LineBits(Line::Column));
  EXPECT_EQ(painter.calls[15].state.lines, LineBits(Line::Rising));
  EXPECT_EQ(painter.calls[21].state.lines, LineBits(Line::Falling));

  painter.calls.clear();
  b.removeQueen(At(3, 5));
  EXPECT_EQ(ToString(paintedSquares()), ToString(expected));
  ASSERT_FALSE(painter.calls.empty());
  EXPECT_EQ(painter.calls[0].state, (SquareState{false, 0}));
}

TEST(Board, TakingUpAnEarlierQueenDropsTheLastPlacedFromTheOrder) {
  Board b;
  PlaceAll(b, {{1, 1}, {3, 2}, {5, 3}});
  b.removeQueen(At(1, 1));
  EXPECT_EQ(b.queenCount(), 2);
  EXPECT_EQ(Placed(b), (std::vector<Pos>{{1, 1}, {3, 2}}));  // names the removed queen, not (5,3)
  EXPECT_FALSE(b.state(At(1, 1)).hasQueen);
  EXPECT_TRUE(b.state(At(5, 3)).hasQueen);
}

TEST(Board, PlacingANinthQueenChangesNothing) {
  Board b;
  PlaceAll(b, kEightQueens);
  ASSERT_EQ(b.queenCount(), 8);
  ASSERT_TRUE(b.isCovered());
  const Board before = b;
  RecordingPainter painter(b);
  b.setPainter(&painter);
  b.placeQueen(At(2, 1));
  EXPECT_EQ(BoardPicture(b), BoardPicture(before));
  EXPECT_EQ(b.state(At(2, 1)), before.state(At(2, 1)));
  EXPECT_EQ(b.queenCount(), 8);
  EXPECT_EQ(Placed(b), kEightQueens);
  EXPECT_TRUE(painter.calls.empty());
}

TEST(Board, TakingUpWithNoQueenCountedChangesNothing) {
  Board b;
  RecordingPainter painter(b);
  b.setPainter(&painter);
  b.removeQueen(At(4, 4));
  EXPECT_EQ(b.queenCount(), 0);
  EXPECT_EQ(BoardPicture(b), BoardPicture(Board{}));
  EXPECT_TRUE(painter.calls.empty());
}

TEST(Board, ClearEmptiesEverySquareAndTheOrder) {
  Board b;
  PlaceAll(b, kFiveQueens);
  b.clear();
  EXPECT_EQ(BoardPicture(b), BoardPicture(Board{}));
  EXPECT_EQ(b.queenCount(), 0);
  EXPECT_TRUE(b.placedQueens().empty());
  EXPECT_EQ(b.firstFreeIndexFrom(0), 0);
  EXPECT_FALSE(b.isCovered());
}

TEST(Square, PositionsOffTheBoardNameNoSquare) {
  struct Row {
    int column, row;
    int index;  // -1: none
  } rows[] = {{0, 0, 0}, {7, 0, 7}, {0, 1, 8}, {7, 7, 63}, {-1, 0, -1}, {0, -1, -1}, {8, 0, -1}, {0, 8, -1}, {255, 255, -1}};
  for (const Row& r : rows) {
    const auto square = Square::tryAt(r.column, r.row);
    SCOPED_TRACE(std::to_string(r.column) + "," + std::to_string(r.row));
    ASSERT_EQ(square.has_value(), r.index >= 0);
    if (square) {
      EXPECT_EQ(square->index(), r.index);
      EXPECT_EQ(square->column(), r.column);
      EXPECT_EQ(square->row(), r.row);
    }
  }
}

}  // namespace
