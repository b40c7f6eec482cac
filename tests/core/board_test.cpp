// The board model: cover bookkeeping, the placement stack, the redraw order.
#include <gtest/gtest.h>

#include "core/puzzle.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"

namespace {

const std::vector<CellPos> kFiveQueens = {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}};
const std::vector<CellPos> kEightQueens = {{1, 1}, {5, 2}, {8, 3}, {6, 4}, {3, 5}, {7, 6}, {2, 7}, {4, 8}};

Puzzle Cleared() {
  Puzzle p;
  p.ClearBoard(1);
  return p;
}

int CoveredWithoutQueen(const Puzzle& p) {
  int n = 0;
  for (uint8_t c = 1; c <= 8; ++c)
    for (uint8_t r = 1; r <= 8; ++r) n += p.cell(c, r).coverBits != 0;
  return n;
}

TEST(BoardModel, OneQueenFlipsEveryOtherSquareOfItsFourLines) {
  struct Row {
    CellPos queen;
    int flipped;
  } rows[] = {{{1, 1}, 21}, {{8, 8}, 21}, {{8, 1}, 21}, {{1, 8}, 21}, {{4, 4}, 27}, {{5, 5}, 27}, {{2, 1}, 21}, {{3, 2}, 23}};
  for (const Row& row : rows) {
    Puzzle p = Cleared();
    RecordingPainter painter(p);
    p.SetPainter(&painter);
    p.PlaceQueen(row.queen.col, row.queen.row);
    SCOPED_TRACE(ToString({row.queen}) + "\n" + BoardPicture(p));
    EXPECT_EQ(CoveredWithoutQueen(p), row.flipped);
    EXPECT_EQ(p.cell(row.queen.col, row.queen.row), (Cell{1, 0}));
    EXPECT_EQ(painter.calls.size(), 1u + row.flipped);  // the queen's square, then each flipped one
  }
}

TEST(BoardModel, CornerQueenCoversRowColumnAndFallingDiagonalOnly) {
  Puzzle p = Cleared();
  p.PlaceQueen(1, 1);
  EXPECT_EQ(BoardPicture(p),
            "Q+++++++\n"
            "++......\n"
            "+.+.....\n"
            "+..+....\n"
            "+...+...\n"
            "+....+..\n"
            "+.....+.\n"
            "+......+\n");
  EXPECT_EQ(p.cell(5, 1).coverBits, CoverRow);
  EXPECT_EQ(p.cell(1, 5).coverBits, CoverColumn);
  EXPECT_EQ(p.cell(5, 5).coverBits, CoverFalling);
}

TEST(BoardModel, DirectionBitsOfTwoQueensCombine) {
  Puzzle p = Cleared();
  PlaceAll(p, {{1, 1}, {3, 2}});
  // Each square lists the directions of every queen that reaches it.
  EXPECT_EQ(p.cell(3, 1).coverBits, CoverRow | CoverColumn);
  EXPECT_EQ(p.cell(2, 3).coverBits, CoverRising);
  EXPECT_EQ(p.cell(2, 2).coverBits, CoverFalling | CoverRow);
  EXPECT_EQ(p.cell(4, 1).coverBits, CoverRow | CoverRising);
}

TEST(BoardModel, TakingAQueenUpRestoresEveryCoverBitAndTheCount) {
  const std::vector<std::vector<CellPos>> setups = {{}, {{1, 1}}, {{1, 1}, {3, 2}}, {{1, 1}, {3, 2}, {5, 3}, {2, 4}}};
  for (const auto& setup : setups) {
    for (uint8_t col = 1; col <= 8; ++col) {
      for (uint8_t row = 1; row <= 8; ++row) {
        Puzzle p = Cleared();
        PlaceAll(p, setup);
        if (!p.cell(col, row).free()) continue;
        const Puzzle before = p;
        p.PlaceQueen(col, row);
        p.RemoveQueen(col, row);
        SCOPED_TRACE(ToString(setup) + " + " + ToString({{col, row}}));
        EXPECT_EQ(BoardPicture(p), BoardPicture(before));
        for (uint8_t c = 1; c <= 8; ++c)
          for (uint8_t r = 1; r <= 8; ++r) ASSERT_EQ(p.cell(c, r), before.cell(c, r)) << int(c) << "," << int(r);
        EXPECT_EQ(p.queenCount(), before.queenCount());
        EXPECT_EQ(Stack(p), Stack(before));
      }
    }
  }
}

TEST(BoardModel, BoardCoveredOnlyWhenAll64SquaresAreCovered) {
  Puzzle p = Cleared();
  EXPECT_FALSE(p.BoardCovered());
  PlaceAll(p, {kFiveQueens.begin(), kFiveQueens.end() - 1});
  EXPECT_FALSE(p.BoardCovered()) << BoardPicture(p);
  p.PlaceQueen(4, 5);
  EXPECT_TRUE(p.BoardCovered()) << BoardPicture(p);
  p.RemoveQueen(3, 2);  // not the last placed: the board is open again
  EXPECT_FALSE(p.BoardCovered()) << BoardPicture(p);
}

TEST(BoardModel, SquaresAreRedrawnOneByOneInLineOrderWithTheirNewState) {
  Puzzle p = Cleared();
  RecordingPainter painter(p);
  p.SetPainter(&painter);
  p.PlaceQueen(3, 5);
  const std::vector<std::pair<int, int>> expected = {
      {3, 5},                                                  // the queen's own square
      {1, 5}, {2, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5},  // row, left to right
      {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 6}, {3, 7}, {3, 8},  // column, top to bottom
      {1, 7}, {2, 6}, {4, 4}, {5, 3}, {6, 2}, {7, 1},          // rising diagonal, bottom to top
      {1, 3}, {2, 4}, {4, 6}, {5, 7}, {6, 8},                  // falling diagonal, top to bottom
  };
  ASSERT_EQ(painter.calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(painter.calls[i].col, expected[i].first);
    EXPECT_EQ(painter.calls[i].row, expected[i].second);
  }
  // The queen's square is drawn with its queen; each line square is drawn
  // after its own bit is set, not before.
  EXPECT_EQ(painter.calls[0].state, (Cell{1, 0}));
  EXPECT_EQ(painter.calls[1].state.coverBits, CoverRow);
  EXPECT_EQ(painter.calls[8].state.coverBits, CoverColumn);
  EXPECT_EQ(painter.calls[15].state.coverBits, CoverRising);
  EXPECT_EQ(painter.calls[21].state.coverBits, CoverFalling);

  painter.calls.clear();
  p.RemoveQueen(3, 5);
  ASSERT_EQ(painter.calls.size(), expected.size());
  EXPECT_EQ(painter.calls[0].state, (Cell{0, 0}));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(painter.calls[i].col, expected[i].first);
    EXPECT_EQ(painter.calls[i].row, expected[i].second);
  }
}

TEST(BoardModel, TakingUpAnEarlierQueenClearsTheTopStackEntry) {
  Puzzle p = Cleared();
  PlaceAll(p, {{1, 1}, {3, 2}, {5, 3}});
  p.RemoveQueen(1, 1);
  EXPECT_EQ(p.queenCount(), 2);
  EXPECT_EQ(Stack(p), (std::vector<CellPos>{{1, 1}, {3, 2}}));  // names the removed queen, not (5,3)
  EXPECT_EQ(p.placedQueen(3), CellPos{});
  EXPECT_EQ(p.cell(1, 1).hasQueen, 0);
  EXPECT_EQ(p.cell(5, 3).hasQueen, 1);
}

TEST(BoardModel, PlacingANinthQueenChangesNothing) {
  Puzzle p = Cleared();
  PlaceAll(p, kEightQueens);
  ASSERT_EQ(p.queenCount(), 8);
  ASSERT_TRUE(p.BoardCovered());
  const Puzzle before = p;
  RecordingPainter painter(p);
  p.SetPainter(&painter);
  p.PlaceQueen(2, 1);
  EXPECT_EQ(BoardPicture(p), BoardPicture(before));
  EXPECT_EQ(p.cell(2, 1), before.cell(2, 1));
  EXPECT_EQ(p.queenCount(), 8);
  EXPECT_EQ(Stack(p), kEightQueens);
  EXPECT_TRUE(painter.calls.empty());
}

TEST(BoardModel, TakingUpWithNoQueenCountedChangesNothing) {
  Puzzle p = Cleared();
  RecordingPainter painter(p);
  p.SetPainter(&painter);
  p.RemoveQueen(4, 4);
  EXPECT_EQ(p.queenCount(), 0);
  EXPECT_EQ(BoardPicture(p), BoardPicture(Cleared()));
  EXPECT_TRUE(painter.calls.empty());
}

TEST(BoardModel, SquaresOffTheBoardAreNeverTouched) {
  const CellPos outside[] = {{0, 0}, {0, 4}, {4, 0}, {9, 1}, {1, 9}, {255, 255}};
  for (CellPos q : outside) {
    Puzzle p = Cleared();
    p.PlaceQueen(2, 2);
    const std::string before = BoardPicture(p);
    RecordingPainter painter(p);
    p.SetPainter(&painter);
    p.PlaceQueen(q.col, q.row);
    p.RemoveQueen(q.col, q.row);
    p.ToggleLines(q.col, q.row);
    SCOPED_TRACE(ToString({q}));
    EXPECT_EQ(BoardPicture(p), before);
    EXPECT_EQ(p.queenCount(), 1);
    EXPECT_TRUE(painter.calls.empty());
  }
}

TEST(BoardModel, ClearBoardEmptiesEverythingAndReadsTheSpinner) {
  Puzzle p = Cleared();
  PlaceAll(p, kFiveQueens);
  p.searchState = stSolved;
  p.savedPos = {3, 3};
  p.ClearBoard(6);
  EXPECT_EQ(BoardPicture(p), BoardPicture(Cleared()));
  EXPECT_EQ(p.queenCount(), 0);
  for (uint8_t k = 1; k <= 8; ++k) EXPECT_EQ(p.placedQueen(k), CellPos{});
  EXPECT_EQ(p.targetQueens(), 6);
  EXPECT_EQ(p.searchState, stFresh);
  EXPECT_EQ(p.savedPos, (CellPos{3, 3}));  // the solver's own; a clear leaves it
}

TEST(BoardModel, OnlyClearBoardPicksUpANewSpinnerValue) {
  Puzzle p = Cleared();
  EXPECT_EQ(p.targetQueens(), 1);
  PlaceAll(p, kFiveQueens);
  p.RemoveQueen(4, 5);
  EXPECT_EQ(p.targetQueens(), 1);
  const std::pair<int, int> clamps[] = {{0, 1}, {1, 1}, {8, 8}, {9, 8}};
  for (auto [spinner, target] : clamps) {
    p.ClearBoard(static_cast<uint8_t>(spinner));
    EXPECT_EQ(p.targetQueens(), target) << spinner;
  }
}

}  // namespace
