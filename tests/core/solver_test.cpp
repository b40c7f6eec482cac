// The search: outcomes, step and slice counts, the order of solutions, and
// the full enumerations, whose totals are the published counts of minimum
// and independent dominating sets of the queen graph.
#include <gtest/gtest.h>

#include <map>

#include "core/solver.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"

namespace {

struct SearchRun {
  SearchState outcome;
  long steps = 0;
  long slices = 0;
};

// Slices until the search stops on a solution or runs out, as GO does.
SearchRun RunToStop(Puzzle& p) {
  SearchRun run{};
  do {
    run.steps += SearchSlice(p);
    ++run.slices;
  } while (p.searchState == stPaused);
  run.outcome = p.searchState;
  return run;
}

Puzzle Fresh(uint8_t target) {
  Puzzle p;
  p.ClearBoard(target);
  return p;
}

TEST(Solver, OutcomeStepsAndSlicesFromAnEmptyBoard) {
  struct Row {
    uint8_t target;
    SearchState outcome;
    long steps, slices;
  } rows[] = {
      {1, stExhausted, 65, 1},     {2, stExhausted, 1417, 15},  {3, stExhausted, 13025, 132},
      {4, stExhausted, 57913, 585}, {5, stSolved, 5, 1},
  };
  for (const Row& row : rows) {
    Puzzle p = Fresh(row.target);
    const SearchRun run = RunToStop(p);
    SCOPED_TRACE("targetQueens " + std::to_string(row.target));
    EXPECT_EQ(run.outcome, row.outcome);
    EXPECT_EQ(run.steps, row.steps);
    EXPECT_EQ(run.slices, row.slices);
    if (row.outcome == stExhausted) {
      EXPECT_EQ(p.queenCount(), 0);
      EXPECT_EQ(BoardPicture(p), BoardPicture(Fresh(1))) << "an exhausted search leaves the board empty";
    }
  }
}

TEST(Solver, ContinuingAfterASolutionReachesTheNextOnes) {
  struct Row {
    uint8_t target;
    std::vector<std::vector<CellPos>> solutions;
  } rows[] = {
      {5,
       {{{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}},
        {{1, 1}, {3, 2}, {7, 3}, {2, 6}, {6, 7}},
        {{1, 1}, {3, 2}, {8, 3}, {2, 4}, {7, 8}}}},
      {6,
       {{{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}},
        {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {8, 5}, {4, 8}},
        {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {6, 7}, {4, 8}}}},
      {7, {{{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}}}},
      {8, {{{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}}}},
  };
  for (const Row& row : rows) {
    Puzzle p = Fresh(row.target);
    for (size_t i = 0; i < row.solutions.size(); ++i) {
      SCOPED_TRACE("targetQueens " + std::to_string(row.target) + ", solution " + std::to_string(i + 1));
      ASSERT_EQ(RunToStop(p).outcome, stSolved);
      EXPECT_EQ(ToString(Stack(p)), ToString(row.solutions[i])) << BoardPicture(p);
      EXPECT_TRUE(p.BoardCovered());
    }
  }
}

TEST(Solver, EnumerationsToExhaustionMatchThePublishedCounts) {
  struct Row {
    uint8_t target;
    std::map<int, long> bySize;  // queens on the board -> solutions
  } rows[] = {
      {5, {{5, 728}}},
      {6, {{5, 728}, {6, 6912}}},
      {7, {{5, 728}, {6, 6912}, {7, 2456}}},
      {8, {{5, 728}, {6, 6912}, {7, 2456}, {8, 92}}},
  };
  for (const Row& row : rows) {
    Puzzle p = Fresh(row.target);
    std::map<int, long> bySize;
    while (RunToStop(p).outcome == stSolved) {
      ASSERT_TRUE(p.BoardCovered());
      ++bySize[p.queenCount()];
    }
    EXPECT_EQ(bySize, row.bySize) << "targetQueens " << int(row.target);
    EXPECT_EQ(p.queenCount(), 0);
  }
}

TEST(Solver, OneQueenVisitsEverySquareInReadingOrder) {
  Puzzle p = Fresh(1);
  RecordingPainter painter(p);
  p.SetPainter(&painter);
  RunToStop(p);
  std::vector<CellPos> placed;
  for (const PaintedCell& c : painter.calls)
    if (c.state.hasQueen) placed.push_back({c.col, c.row});
  ASSERT_EQ(placed.size(), 64u);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(placed[i], (CellPos{uint8_t(i % 8 + 1), uint8_t(i / 8 + 1)})) << i;
}

TEST(Solver, ASliceStartedExhaustedChangesNothing) {
  Puzzle p = Fresh(2);
  RunToStop(p);
  ASSERT_EQ(p.searchState, stExhausted);
  p.savedPos = {4, 4};
  RecordingPainter painter(p);
  p.SetPainter(&painter);
  EXPECT_EQ(SearchSlice(p), 0);
  EXPECT_EQ(p.searchState, stExhausted);
  EXPECT_EQ(p.savedPos, (CellPos{4, 4}));
  EXPECT_TRUE(painter.calls.empty());
}

TEST(Solver, FindFreeCellScansInReadingOrderAfterPos) {
  struct Row {
    std::vector<CellPos> queens;
    CellPos from;
    bool found;
    CellPos result;
  } rows[] = {
      {{}, {0, 0}, true, {1, 1}},
      {{}, {0, 5}, true, {1, 1}},  // a zero column starts at (1,1) whatever the row
      {{}, {1, 1}, true, {2, 1}},
      {{}, {8, 1}, true, {1, 2}},  // wraps to the next row
      {{}, {7, 8}, true, {8, 8}},
      {{}, {8, 8}, false, {8, 8}},
      {{{1, 1}}, {0, 0}, true, {3, 2}},
      {{{1, 1}, {3, 2}, {5, 3}, {2, 4}}, {2, 4}, true, {4, 5}},
      {{{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}}, {0, 0}, false, {0, 0}},  // pos left unchanged
      {{}, {9, 1}, false, {9, 1}},
  };
  for (const Row& row : rows) {
    Puzzle p = Fresh(8);
    PlaceAll(p, row.queens);
    CellPos pos = row.from;
    SCOPED_TRACE(ToString(row.queens) + " from " + ToString({row.from}));
    EXPECT_EQ(FindFreeCell(p, pos), row.found);
    EXPECT_EQ(pos, row.result);
  }
}

}  // namespace
