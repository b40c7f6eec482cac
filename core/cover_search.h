// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search for queens that cover the whole board, run on the board itself
// in short slices so that a window can keep answering between them, and
// continued after each covering to the next.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/board.h"
#include "core/first_match.h"

// The first free square after `after` in reading order, or from the top-left
// square when there is no `after`; none when no free square follows.
std::optional<Square> FindFreeSquare(const Board& board, std::optional<Square> after);

// What a queen put down or taken up by hand did.
enum class HandMove : uint8_t {
  Refused,  // another queen covers the square: nothing changed
  Placed,
  Removed,
};

class CoverSearch {
 public:
  enum class State : uint8_t {
    Fresh,      // no search has run since the board was emptied
    Solved,     // the last slice stopped on a covered board, its queens still down
    Exhausted,  // every placement was tried; the board is empty again
    Paused,     // the last slice used up its steps; the next goes on from there
  };

  // Most steps one slice takes before it pauses.
  static constexpr int StepsPerSlice = 99;

  // The search runs on board, which must outlive it.
  explicit CoverSearch(Board& board) : board_(board) {}

  // Empties the board and readies a fresh search that uses at most maxQueens
  // queens (clamped to 1..side). Draws nothing.
  void restart(int maxQueens);

  // Runs at most StepsPerSlice steps from where the search stands and returns
  // the number taken (0 when it was already exhausted). The search stops on
  // the first covered board it meets, which may hold fewer than maxQueens queens.
  int runSlice() { return runSteps(StepsPerSlice); }
  // The same with at most `most` steps (at least one).
  int runSteps(int most);

  // The cut search meets the same coverings in the same order as the plain
  // one, in fewer steps: it does not put a queen down where no covering can
  // follow (MightStillCover). Either kind counts a step alike: one queen put
  // down (after taking up the last one when all were down), or one taken up
  // to go back; the cut only makes some steps go back sooner. Takes effect
  // from the next step; the order of the coverings does not change with it.
  void setCut(bool cut) { cut_ = cut; }
  bool usesCut() const { return cut_; }
  // Threads beside the caller's that test the cut's next squares at the same
  // time on large boards (the default: FirstMatchFinder::DefaultHelpers());
  // the steps are the same with any number, 0 included.
  void setHelpers(int helpers);
  int helpers() const { return helpers_; }
  // Where the next step goes on from: the next queen goes after this square
  // (none: from the first square).
  std::optional<Square> resumePoint() const {
    if (state_ == State::Paused) return resumeAfter_;
    if (state_ == State::Solved && board_.queenCount() > 0) return board_.placedQueens().back();
    return std::nullopt;
  }
  // Steps taken since the last restart.
  long long stepsTaken() const { return stepsTaken_; }

  // Takes up the queen on square, or puts one down on a free square; a
  // square that another queen covers is refused. A change ends a solved or
  // paused search (the state becomes Fresh), since its order of queens no
  // longer matches the board.
  HandMove playByHand(Square square);

  // Where the search stands, to come back to: the queens in the order they
  // went down and what the next step goes on from.
  struct Position {
    std::array<uint16_t, MaxSide> queens{};  // square indexes, in the order put down
    uint8_t queenCount = 0;
    uint8_t maxQueens = 1;
    State state = State::Fresh;
    bool placementTested = false;
    std::optional<Square> resumeAfter;
    long long stepsTaken = 0;
  };
  Position position() const;
  // Puts the board and the search back where position was taken (on a board
  // of the same side); the queens that differ are taken up and put down one
  // by one, so that a painter sees each change.
  void restorePosition(const Position& position);

  State state() const { return state_; }
  int maxQueens() const { return maxQueens_; }
  const Board& board() const { return board_; }

 private:
  Board& board_;
  State state_ = State::Fresh;
  int maxQueens_ = 1;
  std::optional<Square> resumeAfter_;  // where a paused search goes on
  bool cut_ = false;
  bool placementTested_ = false;  // the queen put down last passed MightCoverWithQueenOn
  long long stepsTaken_ = 0;
  int helpers_ = FirstMatchFinder::DefaultHelpers();
  std::unique_ptr<FirstMatchFinder> finder_;  // made on first need
  std::vector<int> ahead_;                    // the free squares a scan tests, reused

  // The first free square from `from` on where the cut lets a queen go down.
  std::optional<Square> firstPromisingSquare(Square from, int queensLeft);
};
