// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Fuzz target: bytes become a sequence of user actions or core operations,
// checked after every one.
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
//
// The search's steps an input may run are bounded (SearchWork), and so are
// its operations (MostOperations), so that an input costs about the same on
// every board and the fuzzer tries many: a fuzzer finds its faults by the
// number of inputs it runs, not by long runs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "tests/core/invariants.h"

namespace {

// The work one input's searches may do, in squares visited: a step of the
// plain search visits about the board's squares, a step of the cut also
// bounds what can still be covered, about the squares times a quarter of
// them. A few hundred plain steps on 8 × 8, a few dozen cut ones.
constexpr long SearchWork = 20000;
// The cut runs on boards up to this side. On larger ones one of its steps
// can try hundreds of squares, each bounded, and takes a second or more under
// the sanitizers; and from 10 × 10 on, the game's search tests them on helper
// threads, started anew for each input. The tests check the cut on every
// board against the plain search.
constexpr int MostCutSide = 9;

// The operations one input plays; the bytes after them are not read (the
// random-play test plays long games). Every operation is followed by a check
// of the whole board, so that an input's checks stay bounded too.
constexpr size_t MostOperations = 64;

// What is left of SearchWork for one input.
class StepBudget {
 public:
  explicit StepBudget(int mostCutSide) : mostCutSide_(mostCutSide) {}
  // Up to wanted steps on a side × side board, as many as are left, none of
  // the cut on a board past the most cut side; at least one, once, so that
  // every board gets a step of each search.
  int take(int wanted, int side, bool cut) {
    if (cut && side > mostCutSide_) return 0;
    const long squares = static_cast<long>(side) * side;
    const long cost = cut ? squares * squares / 4 + 1 : squares;
    long steps = std::min<long>(wanted, workLeft_ / cost);
    bool& firstStep = cut ? cutStepTaken_ : plainStepTaken_;
    if (steps == 0 && !firstStep && wanted > 0) steps = 1;
    if (steps > 0) firstStep = true;
    workLeft_ = std::max(0L, workLeft_ - steps * cost);
    return static_cast<int>(steps);
  }

 private:
  int mostCutSide_;
  long workLeft_ = SearchWork;
  bool plainStepTaken_ = false, cutStepTaken_ = false;
};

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
  // The cut's helper threads change no step; without them the input runs
  // the same on one core as on many, and no thread is started per input.
  search.setHelpers(0);
  search.restart(queens);
  StepBudget budget(MostCutSide);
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
      case 1:  // 1 to 32 steps, the cut on or off by the lowest bit
        search.setCut((data[i] & 1) != 0);
        if (const int steps = budget.take(((data[i] >> 1) & 31) + 1, board.side(), search.usesCut()); steps > 0)
          search.runSteps(steps);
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

// The user's actions on the game; a running search gets a slice of steps when asked.
void PlayGame(const uint8_t* data, size_t size, int side, int queens) {
  Game game;
  game.setBoardSide(side);
  game.setQueenCount(queens);
  StepBudget budget(MostCutSide);
  for (size_t i = 2; i < size; ++i) {
    const uint8_t low = data[i] & 63;
    switch (data[i] >> 6) {
      case 0:  // a press on a square
        game.pressSquare(SquareOf(game.board(), data, size, i));
        break;
      case 1:  // a turn of the event loop: a slice of 1 to 64 steps
        if (const int steps = budget.take(low + 1, game.board().side(), game.usesCut()); steps > 0) game.runSteps(steps);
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
            if ((low & 3) == 3) {
              if (budget.take(1, game.board().side(), game.usesCut()) > 0) game.runOneStep();
            } else {
              game.setPace(static_cast<Game::Pace>(low & 3));
            }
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
  size = std::min(size, 2 + MostOperations);
  const int side = data[1] % MaxSide + 1;
  const int queens = (data[0] >> 1) % side + 1;
  if (data[0] & 1)
    PlayRaw(data, size, side, queens);
  else
    PlayGame(data, size, side, queens);
  return 0;
}
