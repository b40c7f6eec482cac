// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The fast core against the plain reference: same squares, same order of
// queens, same squares redrawn in the same order, same search, and masks that
// always agree with the squares.
#include <gtest/gtest.h>

#include <random>

#include "core/cover_search.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"
#include "tests/core/reference_search.h"

namespace {

using ReferencePainter = RecordingPainterOf<ReferenceSearch>;

void ExpectSame(const Board& fast, const ReferenceSearch& ref, const std::string& history) {
  int firstFree = -1;
  for (int i = 0; i < ClassicSquareCount; ++i) {
    const Square s = Square::fromIndex(i);
    ASSERT_EQ(fast.state(s), ref.state(s)) << ToString({PosOf(s)}) << " after " << history;
    if (firstFree < 0 && fast.state(s).isFree()) firstFree = i;
  }
  ASSERT_EQ(fast.firstFreeIndexFrom(0), firstFree) << "the bit sets drifted from the squares after " << history;
  ASSERT_EQ(fast.isCovered(), ref.covered()) << history;
  ASSERT_EQ(std::vector<Square>(fast.placedQueens().begin(), fast.placedQueens().end()), ref.placed) << history;
}

// Random hand play, including taking up queens that were not placed last and
// the refused operations at 0 and 8 queens, with and without a painter.
TEST(FastCore, RandomPlayMatchesTheReference) {
  for (bool painted : {false, true}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      std::mt19937 rng(seed);
      Board fast;
      ReferenceSearch ref;
      RecordingPainter fastPainter(fast);
      ReferencePainter refPainter(ref);
      if (painted) fast.setPainter(&fastPainter), ref.setPainter(&refPainter);
      std::string history = "seed " + std::to_string(seed) + (painted ? " painted:" : ":");
      for (int op = 0; op < 60; ++op) {
        const int col = static_cast<int>(rng() % 8), row = static_cast<int>(rng() % 8);
        const Square square = Square::at(col, row);
        const SquareState state = ref.state(square);
        const bool place = state.isFree() || (rng() % 16 == 0 && ref.placed.size() == 8);  // now and then a refused ninth
        if (place) {
          fast.placeQueen(square), ref.placeQueen(col, row);
        } else if (state.hasQueen || ref.placed.empty()) {
          fast.removeQueen(square), ref.removeQueen(col, row);
        } else {
          continue;
        }
        history += (place ? " +" : " -") + ToString({PosOf(square)});
        ExpectSame(fast, ref, history);
        if (HasFatalFailure()) return;
      }
      ASSERT_EQ(fastPainter.calls, refPainter.calls) << history;
    }
  }
}

// Whole searches, every redraw compared: to exhaustion for 1 to 4 queens, and
// through the first solutions for 5 to 8.
TEST(FastCore, SearchRedrawsTheSameSquaresInTheSameOrderAsTheReference) {
  for (int limit = 1; limit <= 8; ++limit) {
    Board board;
    CoverSearch fast(board);
    ReferenceSearch ref;
    RecordingPainter fastPainter(board);
    ReferencePainter refPainter(ref);
    board.setPainter(&fastPainter);
    ref.setPainter(&refPainter);
    fast.restart(limit);
    ref.restart(limit);
    int solutions = 0;
    for (int slice = 0; fast.state() != CoverSearch::State::Exhausted && solutions < 40; ++slice) {
      const std::string where = "at most " + std::to_string(limit) + " queens, slice " + std::to_string(slice);
      ASSERT_EQ(fast.runSlice(), ref.runSlice()) << where;
      ASSERT_EQ(fast.state(), ref.searchState) << where;
      ASSERT_EQ(fastPainter.calls, refPainter.calls) << where;
      ExpectSame(board, ref, where);
      solutions += fast.state() == CoverSearch::State::Solved;
      fastPainter.calls.clear();
      refPainter.calls.clear();
    }
  }
}

TEST(FastCore, UnpaintedSearchEndsLikeThePaintedOne) {
  for (int limit = 1; limit <= 8; ++limit) {
    Board plainBoard, paintedBoard;
    CoverSearch plain(plainBoard), painted(paintedBoard);
    RecordingPainter painter(paintedBoard);
    paintedBoard.setPainter(&painter);
    plain.restart(limit);
    painted.restart(limit);
    long steps = 0;
    while (plain.state() != CoverSearch::State::Exhausted) {
      const int a = plain.runSlice(), b = painted.runSlice();
      ASSERT_EQ(a, b) << limit;
      ASSERT_EQ(BoardPicture(plainBoard), BoardPicture(paintedBoard)) << limit << " after " << steps;
      steps += a;
      painter.calls.clear();
    }
  }
}

}  // namespace
