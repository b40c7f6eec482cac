// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search: outcomes, step and slice counts, the order of solutions, the
// full enumerations (whose totals are the published counts of independent
// dominating sets of the queen graph), and what a hand move does to it.
#include <gtest/gtest.h>

#include <map>

#include "core/cover_search.h"
#include "tests/core/board_picture.h"
#include "tests/core/recording_painter.h"

namespace {

using State = CoverSearch::State;

struct SearchRun {
  State outcome;
  long steps = 0;
  long slices = 0;
};

// Slices until the search stops on a solution or runs out, as GO does.
SearchRun RunToStop(CoverSearch& search) {
  SearchRun run{};
  do {
    run.steps += search.runSlice();
    ++run.slices;
  } while (search.state() == State::Paused);
  run.outcome = search.state();
  return run;
}

// A board and a fresh search on it with at most maxQueens queens.
struct Fixture {
  explicit Fixture(int maxQueens) { search.restart(maxQueens); }
  Board board;
  CoverSearch search{board};
};

TEST(CoverSearch, OutcomeStepsAndSlicesFromAnEmptyBoard) {
  struct Row {
    int maxQueens;
    State outcome;
    long steps, slices;
  } rows[] = {
      {1, State::Exhausted, 65, 1},     {2, State::Exhausted, 1417, 15},  {3, State::Exhausted, 13025, 132},
      {4, State::Exhausted, 57913, 585}, {5, State::Solved, 5, 1},
  };
  for (const Row& row : rows) {
    Fixture f(row.maxQueens);
    const SearchRun run = RunToStop(f.search);
    SCOPED_TRACE("at most " + std::to_string(row.maxQueens) + " queens");
    EXPECT_EQ(run.outcome, row.outcome);
    EXPECT_EQ(run.steps, row.steps);
    EXPECT_EQ(run.slices, row.slices);
    if (row.outcome == State::Exhausted) {
      EXPECT_EQ(f.board.queenCount(), 0);
      EXPECT_EQ(BoardPicture(f.board), BoardPicture(Board{})) << "an exhausted search leaves the board empty";
    }
  }
}

TEST(CoverSearch, ContinuingAfterASolutionReachesTheNextOnes) {
  struct Row {
    int maxQueens;
    std::vector<std::vector<Pos>> solutions;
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
    Fixture f(row.maxQueens);
    for (size_t i = 0; i < row.solutions.size(); ++i) {
      SCOPED_TRACE("at most " + std::to_string(row.maxQueens) + " queens, solution " + std::to_string(i + 1));
      ASSERT_EQ(RunToStop(f.search).outcome, State::Solved);
      EXPECT_EQ(ToString(Placed(f.board)), ToString(row.solutions[i])) << BoardPicture(f.board);
      EXPECT_TRUE(f.board.isCovered());
    }
  }
}

TEST(CoverSearch, EnumerationsToExhaustionMatchThePublishedCounts) {
  struct Row {
    int maxQueens;
    std::map<int, long> bySize;  // queens on the board -> solutions
  } rows[] = {
      {5, {{5, 728}}},
      {6, {{5, 728}, {6, 6912}}},
      {7, {{5, 728}, {6, 6912}, {7, 2456}}},
      {8, {{5, 728}, {6, 6912}, {7, 2456}, {8, 92}}},
  };
  for (const Row& row : rows) {
    Fixture f(row.maxQueens);
    std::map<int, long> bySize;
    while (RunToStop(f.search).outcome == State::Solved) {
      ASSERT_TRUE(f.board.isCovered());
      ++bySize[f.board.queenCount()];
    }
    EXPECT_EQ(bySize, row.bySize) << "at most " << row.maxQueens << " queens";
    EXPECT_EQ(f.board.queenCount(), 0);
  }
}

TEST(CoverSearch, OneQueenVisitsEverySquareInReadingOrder) {
  Fixture f(1);
  RecordingPainter painter(f.board);
  f.board.setPainter(&painter);
  RunToStop(f.search);
  std::vector<int> placed;
  for (const PaintedSquare& call : painter.calls)
    if (call.state.hasQueen) placed.push_back(call.square.index());
  ASSERT_EQ(placed.size(), 64u);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(placed[static_cast<size_t>(i)], i);
}

TEST(CoverSearch, ASliceStartedExhaustedChangesNothing) {
  Fixture f(2);
  RunToStop(f.search);
  ASSERT_EQ(f.search.state(), State::Exhausted);
  RecordingPainter painter(f.board);
  f.board.setPainter(&painter);
  EXPECT_EQ(f.search.runSlice(), 0);
  EXPECT_EQ(f.search.state(), State::Exhausted);
  EXPECT_TRUE(painter.calls.empty());
}

TEST(CoverSearch, RestartEmptiesTheBoardAndTakesTheNewLimit) {
  Fixture f(5);
  RunToStop(f.search);
  ASSERT_EQ(f.search.state(), State::Solved);
  const std::pair<int, int> limits[] = {{6, 6}, {0, 1}, {1, 1}, {8, 8}, {9, 8}};
  for (auto [asked, used] : limits) {
    f.search.restart(asked);
    EXPECT_EQ(f.search.maxQueens(), used) << asked;
    EXPECT_EQ(f.search.state(), State::Fresh);
    EXPECT_EQ(BoardPicture(f.board), BoardPicture(Board{}));
    EXPECT_TRUE(f.board.placedQueens().empty());
  }
}

TEST(CoverSearch, FindFreeSquareScansInReadingOrderAfterTheGivenSquare) {
  struct Row {
    std::vector<Pos> queens;
    std::optional<Pos> after;
    std::optional<Pos> found;
  } rows[] = {
      {{}, std::nullopt, Pos{1, 1}},
      {{}, Pos{1, 1}, Pos{2, 1}},
      {{}, Pos{8, 1}, Pos{1, 2}},  // on to the next row
      {{}, Pos{7, 8}, Pos{8, 8}},
      {{}, Pos{8, 8}, std::nullopt},
      {{{1, 1}}, std::nullopt, Pos{3, 2}},
      {{{1, 1}, {3, 2}, {5, 3}, {2, 4}}, Pos{2, 4}, Pos{4, 5}},
      {{{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}}, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    Board b;
    PlaceAll(b, row.queens);
    const std::optional<Square> after = row.after ? std::optional(row.after->square()) : std::nullopt;
    const std::optional<Square> found = FindFreeSquare(b, after);
    SCOPED_TRACE(ToString(row.queens) + " after " + (row.after ? ToString({*row.after}) : "nothing"));
    ASSERT_EQ(found.has_value(), row.found.has_value());
    if (found) {
      EXPECT_EQ(PosOf(*found), *row.found);
    }
  }
}

TEST(HandMove, PutsDownTakesUpAndRefusesCoveredSquares) {
  Fixture f(1);
  EXPECT_EQ(f.search.playByHand(At(1, 1)), HandMove::Placed);
  const std::string one = BoardPicture(f.board);
  EXPECT_EQ(f.search.playByHand(At(8, 8)), HandMove::Refused) << "on the queen's diagonal";
  EXPECT_EQ(f.search.playByHand(At(5, 1)), HandMove::Refused) << "on the queen's row";
  EXPECT_EQ(BoardPicture(f.board), one);
  EXPECT_EQ(f.search.playByHand(At(1, 1)), HandMove::Removed);
  EXPECT_EQ(f.board.queenCount(), 0);
}

TEST(HandMove, AChangeEndsASearchInProgressAndARefusalDoesNot) {
  // Each search is brought to its state by running it, then played by hand:
  // a change takes up the queen put down last (or puts one on a free square),
  // a refusal clicks a covered square.
  struct Row {
    const char* name;
    int maxQueens;
    int slices;  // 0: never run
    State before;
    bool change;
    State after;
  } rows[] = {
      {"paused, changed", 4, 1, State::Paused, true, State::Fresh},
      {"solved, changed", 5, 1, State::Solved, true, State::Fresh},
      {"fresh, changed", 5, 0, State::Fresh, true, State::Fresh},
      {"exhausted, changed", 1, 1, State::Exhausted, true, State::Exhausted},  // waits for a restart either way
      {"paused, refused", 4, 1, State::Paused, false, State::Paused},
      {"solved, refused", 5, 1, State::Solved, false, State::Solved},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fixture f(row.maxQueens);
    for (int i = 0; i < row.slices; ++i) f.search.runSlice();
    ASSERT_EQ(f.search.state(), row.before);
    const auto covered = [&]() -> std::optional<Square> {
      for (int i = 0; i < ClassicSquareCount; ++i)
        if (f.board.state(Square::fromIndex(i)).lines != 0) return Square::fromIndex(i);
      return std::nullopt;
    }();
    if (row.change) {
      const Square target = f.board.queenCount() > 0 ? f.board.placedQueens().back() : *FindFreeSquare(f.board, {});
      EXPECT_NE(f.search.playByHand(target), HandMove::Refused);
    } else {
      ASSERT_TRUE(covered.has_value());
      const std::string before = BoardPicture(f.board);
      EXPECT_EQ(f.search.playByHand(*covered), HandMove::Refused);
      EXPECT_EQ(BoardPicture(f.board), before);
    }
    EXPECT_EQ(f.search.state(), row.after);
  }
}

}  // namespace
