// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What must hold of the board and the search whatever the user does, checked
// after every action by the random-play test and the fuzzer.
#pragma once

#include <string>

#include "core/cover_search.h"
#include "core/game.h"

// What holds however the core is called, even against its contract: the
// count within 0..side, the bit sets in step with the squares. An empty
// string when it all holds.
inline std::string CheckStructure(const Board& board) {
  int firstFree = -1;
  bool allCovered = true;
  for (int i = 0; i < board.squareCount(); ++i) {
    const SquareState state = board.state(board.square(i));
    if (state.lines > 15) return "a square holds a line that does not exist";
    if (!state.isCovered()) {
      allCovered = false;
      if (firstFree < 0) firstFree = i;
    }
  }
  if (board.queenCount() < 0 || board.queenCount() > board.maxQueens()) return "queen count out of 0..side";
  if (board.firstFreeIndexFrom(0) != firstFree) return "the first free square does not match the squares";
  if (board.isCovered() != allCovered) return "the cover test does not match the squares";
  return {};
}

// An empty string when everything holds, else what broke. While a search is
// solved or paused, the board's order of queens must list the queens on the
// board in the order the search put them down, which is reading order.
inline std::string CheckInvariants(const CoverSearch& search) {
  const Board& board = search.board();
  if (std::string broken = CheckStructure(board); !broken.empty()) return broken;
  Board rebuilt(board.side());
  int queens = 0;
  for (int i = 0; i < board.squareCount(); ++i) {
    const Square square = board.square(i);
    if (board.state(square).hasQueen) {
      ++queens;
      if (board.state(square).lines != 0) return "a queen stands on a covered square";
      rebuilt.placeQueen(square);
    }
  }
  if (board.queenCount() != queens)
    return "queen count " + std::to_string(board.queenCount()) + " but " + std::to_string(queens) + " queens on the board";
  for (int i = 0; i < board.squareCount(); ++i)
    if (board.state(board.square(i)) != rebuilt.state(board.square(i)))
      return "the lines of square " + std::to_string(i) + " do not match the queens";
  const auto state = search.state();
  if (state == CoverSearch::State::Solved || state == CoverSearch::State::Paused) {
    int last = -1;
    for (Square q : board.placedQueens()) {
      if (!board.state(q).hasQueen) return "the order of queens names a square without a queen";
      if (q.index() <= last) return "the queens are not in the order the search puts them down";
      last = q.index();
    }
  }
  return {};
}

// The board and search invariants, and the game's own: GO offered in solve
// mode only, no search running once it ran out, and a message that the
// status line can show.
inline std::string CheckGame(const Game& game) {
  if (std::string broken = CheckInvariants(game.search()); !broken.empty()) return broken;
  if (game.isGoEnabled() != (game.mode() == Game::Mode::Solve)) return "GO offered in the wrong mode";
  if (game.isSearching() && game.search().state() == CoverSearch::State::Exhausted) return "a search runs that ran out";
  if (game.message() == Message::Question) return "the question in the status line";
  return {};
}
