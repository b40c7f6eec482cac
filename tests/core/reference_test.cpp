// The fast core against the plain reference model: same cells, same stack,
// same squares redrawn in the same order, same search, and derived masks
// that always agree with the cells.
#include <gtest/gtest.h>

#include <random>

#include "core/solver.h"
#include "core/square_lines.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"
#include "tests/core/reference_puzzle.h"

namespace {

using ReferencePainter = RecordingPainterOf<ReferencePuzzle>;

void ExpectSame(const Puzzle& fast, const ReferencePuzzle& ref, const std::string& history) {
  uint64_t covered = 0;
  for (uint8_t c = 1; c <= 8; ++c)
    for (uint8_t r = 1; r <= 8; ++r) {
      ASSERT_EQ(fast.cell(c, r), ref.cell(c, r)) << "(" << int(c) << "," << int(r) << ") after " << history;
      if (fast.cell(c, r).covered()) covered |= SquareBit(c, r);
    }
  ASSERT_EQ(fast.coveredSquares(), covered) << "the masks drifted from the cells after " << history;
  ASSERT_EQ(fast.BoardCovered(), ref.BoardCovered()) << history;
  ASSERT_EQ(fast.queenCount(), ref.queenCount) << history;
  for (uint8_t k = 1; k <= 8; ++k) ASSERT_EQ(fast.placedQueen(k), ref.placedQueens[k - 1]) << history;
}

// Random hand play, including taking up queens that were not placed last and
// the refused operations at 0 and 8 queens, with and without a painter.
TEST(FastCore, RandomPlayMatchesTheReference) {
  for (bool painted : {false, true}) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      std::mt19937 rng(seed);
      Puzzle fast;
      ReferencePuzzle ref;
      RecordingPainter fastPainter(fast);
      ReferencePainter refPainter(ref);
      if (painted) fast.SetPainter(&fastPainter), ref.SetPainter(&refPainter);
      fast.ClearBoard(8);
      ref.ClearBoard(8);
      std::string history = "seed " + std::to_string(seed) + (painted ? " painted:" : ":");
      for (int op = 0; op < 60; ++op) {
        const auto col = static_cast<uint8_t>(rng() % 8 + 1), row = static_cast<uint8_t>(rng() % 8 + 1);
        const Cell cell = ref.cell(col, row);
        const bool place = cell.free() || (rng() % 16 == 0 && ref.queenCount == 8);  // now and then a refused ninth
        if (place) {
          fast.PlaceQueen(col, row), ref.PlaceQueen(col, row);
        } else if (cell.hasQueen || ref.queenCount == 0) {
          fast.RemoveQueen(col, row), ref.RemoveQueen(col, row);
        } else {
          continue;
        }
        history += (place ? " +" : " -") + ToString({{col, row}});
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
  for (uint8_t target = 1; target <= 8; ++target) {
    Puzzle fast;
    ReferencePuzzle ref;
    RecordingPainter fastPainter(fast);
    ReferencePainter refPainter(ref);
    fast.SetPainter(&fastPainter);
    ref.SetPainter(&refPainter);
    fast.ClearBoard(target);
    ref.ClearBoard(target);
    int solutions = 0;
    for (int slice = 0; fast.searchState != stExhausted && solutions < 40; ++slice) {
      ASSERT_EQ(SearchSlice(fast), ref.SearchSlice()) << "targetQueens " << int(target) << ", slice " << slice;
      ASSERT_EQ(fast.searchState, ref.searchState);
      ASSERT_EQ(fastPainter.calls, refPainter.calls) << "targetQueens " << int(target) << ", slice " << slice;
      ExpectSame(fast, ref, "targetQueens " + std::to_string(target) + ", slice " + std::to_string(slice));
      solutions += fast.searchState == stSolved;
      fastPainter.calls.clear();
      refPainter.calls.clear();
    }
  }
}

TEST(FastCore, UnpaintedSearchEndsLikeThePaintedOne) {
  for (uint8_t target = 1; target <= 8; ++target) {
    Puzzle plain, painted;
    RecordingPainter painter(painted);
    painted.SetPainter(&painter);
    plain.ClearBoard(target);
    painted.ClearBoard(target);
    long steps = 0;
    while (plain.searchState != stExhausted) {
      const int a = SearchSlice(plain), b = SearchSlice(painted);
      ASSERT_EQ(a, b) << int(target);
      ASSERT_EQ(BoardPicture(plain), BoardPicture(painted)) << int(target) << " after " << steps;
      steps += a;
      painter.calls.clear();
    }
  }
}

}  // namespace
