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
// Each further byte: the top two bits choose the operation, the low six a
// square or a further choice.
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

// The board and the search called directly, in any order.
void PlayRaw(const uint8_t* data, size_t size, int queens) {
  Board board;
  CoverSearch search(board);
  search.restart(queens);
  for (size_t i = 1; i < size; ++i) {
    const Square square = Square::fromIndex(data[i] & 63);
    switch (data[i] >> 6) {
      case 0:  // a queen down or up, wherever
        if (board.state(square).hasQueen)
          board.removeQueen(square);
        else
          board.placeQueen(square);
        break;
      case 1:
        search.runSlice();
        break;
      case 2:
        search.restart(data[i] % 8 + 1);
        break;
      case 3:
        search.playByHand(square);
        break;
    }
    if (const std::string broken = CheckStructure(board); !broken.empty()) Fail(broken, i);
  }
}

// The user's actions on the game; a running search gets a slice when asked.
void PlayGame(const uint8_t* data, size_t size, int queens) {
  Game game;
  game.setQueenCount(queens);
  for (size_t i = 1; i < size; ++i) {
    const uint8_t low = data[i] & 63;
    switch (data[i] >> 6) {
      case 0:  // a press on a square
        game.pressSquare(Square::fromIndex(low));
        break;
      case 1:  // a turn of the event loop
        game.runSlice();
        break;
      case 2:  // the other controls, by the next three bits
        switch (low >> 3) {
          case 0: game.chooseMode(Game::Mode::Try); break;
          case 1: game.chooseMode(Game::Mode::Solve); break;
          case 2: game.setQueenCount(low % 8 + 1); break;
          case 3: game.setQueenCount(static_cast<int>(low % 8) - 4); break;  // out of range too
          case 4: game.stopSearch(); break;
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
  if (size == 0) return 0;
  const int queens = (data[0] >> 1) % 8 + 1;
  if (data[0] & 1)
    PlayRaw(data, size, queens);
  else
    PlayGame(data, size, queens);
  return 0;
}
