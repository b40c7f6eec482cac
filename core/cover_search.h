// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The search for queens that cover the whole board, run on the board itself
// in short slices so that a window can keep answering between them, and
// continued after each covering to the next.
#pragma once

#include <optional>

#include "core/board.h"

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
  int runSlice();

  // Takes up the queen on square, or puts one down on a free square; a
  // square that another queen covers is refused. A change ends a solved or
  // paused search (the state becomes Fresh), since its order of queens no
  // longer matches the board.
  HandMove playByHand(Square square);

  State state() const { return state_; }
  int maxQueens() const { return maxQueens_; }
  const Board& board() const { return board_; }

 private:
  Board& board_;
  State state_ = State::Fresh;
  int maxQueens_ = 1;
  std::optional<Square> resumeAfter_;  // where a paused search goes on
};
