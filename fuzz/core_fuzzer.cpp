// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// libFuzzer target: bytes become a sequence of user actions or core
// operations, checked after every one.
//
// First byte: bit 0 set = raw mode, the board and the search called in any
// order, even against their contract (a search continued over board changes
// it did not see, queens on covered squares); only what must hold regardless
// is checked. Clear = the game, played as the window plays it, and every
// invariant is checked. The next bits give the number of queens.
// Second byte: the board's side, 1 to 26.
// Each further byte: the top two bits choose the operation, the low six a
// further choice; an operation on a square takes the next byte too, so that
// the two name any square of the board.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "tests/core/invariants.h"

namespace {

void Fail(const std::string& what, size_t at) {
  std::fprintf(stderr, "invariant broken after operation %zu: %s\n", at, what.c_str());
  std::abort();
}

// The square that the low six bits of data[i] and the byte after it name on
// board; i moves past the byte it took.
Square SquareOf(const Board& board, const uint8_t* data, size_t size, size_t& i) {
  int index = data[i] & 63;
  if (i + 1 < size) index = (index << 8) | data[++i];
  return board.square(index % board.squareCount());
}

// The board and the search called directly, in any order.
void PlayRaw(const uint8_t* data, size_t size, int side, int queens) {
  Board board(side);
  CoverSearch search(board);
  search.restart(queens);
  for (size_t i = 2; i < size; ++i) {
    const int operation = data[i] >> 6;
    const Square square = operation == 0 || operation == 3 ? SquareOf(board, data, size, i) : Square();
    switch (operation) {
      case 0:  // a queen down or up, wherever
        if (board.state(square).hasQueen)
          board.removeQueen(square);
        else
          board.placeQueen(square);
        break;
      case 1:  // a slice of 1 to 32 steps, the cut on or off by the lowest bit
        search.setCut((data[i] & 1) != 0);
        search.runSteps(((data[i] >> 1) & 31) + 1);
        break;
      case 2:
        search.restart(data[i] % board.side() + 1);
        break;
      case 3:
        search.playByHand(square);
        break;
    }
    if (const std::string broken = CheckStructure(board); !broken.empty()) Fail(broken, i);
  }
}

// The user's actions on the game; a running search gets a slice when asked.
void PlayGame(const uint8_t* data, size_t size, int side, int queens) {
  Game game;
  game.setBoardSide(side);
  game.setQueenCount(queens);
  for (size_t i = 2; i < size; ++i) {
    const uint8_t low = data[i] & 63;
    switch (data[i] >> 6) {
      case 0:  // a press on a square
        game.pressSquare(SquareOf(game.board(), data, size, i));
        break;
      case 1:  // a turn of the event loop
        game.runSteps(CoverSearch::StepsPerSlice);
        break;
      case 2:  // the other controls, by the next three bits
        switch (low >> 3) {
          case 0: game.chooseMode(Game::Mode::Try); break;
          case 1: game.chooseMode(Game::Mode::Solve); break;
          case 2: game.setQueenCount(low % 8 + 1); break;
          case 3: game.setQueenCount(static_cast<int>(low % 8) - 4); break;  // out of range too
          case 4: game.stopSearch(); break;
          case 5: game.setBoardSide(static_cast<int>(low % 8) * 4 - 2); break;  // -2 to 26: out of range too
          case 6:  // the pace, or the step key
            if ((low & 3) == 3)
              game.runOneStep();
            else
              game.setPace(static_cast<Game::Pace>(low & 3));
            break;
          default: game.reset(); break;
        }
        break;
      case 3:
        game.go();
        break;
    }
    if (const std::string broken = CheckGame(game); !broken.empty()) Fail(broken, i);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int side = data[1] % MaxSide + 1;
  const int queens = (data[0] >> 1) % side + 1;
  if (data[0] & 1)
    PlayRaw(data, size, side, queens);
  else
    PlayGame(data, size, side, queens);
  return 0;
}
