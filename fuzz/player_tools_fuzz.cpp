// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// libFuzzer target: the game played with the player's commands beside the
// others: undo, redo, the hint, a position opened, the step back. Checked
// after every one: the game's invariants; an undo followed by a redo brings
// the board back; a hint's square is free (or holds a queen to take up);
// a step back followed by a step forward brings the search back.
//
// First byte: the board's side (1 to 10); then each byte, its top three
// bits the command, the low five a choice (a press takes the next byte too).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "tests/core/invariants.h"

namespace {

void Fail(const std::string& what, size_t at) {
  std::fprintf(stderr, "after command %zu: %s\n", at, what.c_str());
  std::abort();
}

const char* const Texts[] = {"8×8: a8 c7 e6 b5 d4", "5×5: a1 d2 c4", "a1 d2 c4", "(1,1) (3,2)", "11×11: a1 c2",
                             "",                    "z9",            "b5 d7",    "26×26: z26",  "3x3: b2",
                             "1×1: a1",             "12×12: a1 b3 c5"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  Game game;
  game.setHintTries(500);
  game.setBoardSide(data[0] % 10 + 1);  // small boards, whose steps and hints are quick
  for (size_t i = 1; i < size; ++i) {
    const int choice = data[i] & 31;
    switch (data[i] >> 5) {
      case 0: {  // a press, on the square this byte and the next name
        int index = choice;
        if (i + 1 < size) index = (index << 8) | data[++i];
        game.pressSquare(game.board().square(index % game.board().squareCount()));
        break;
      }
      case 1: {  // undo, then (half the time) redo: the board comes back
        const std::string before = game.positionText();
        const bool undone = game.undo() == Game::Outcome::Done;
        if (undone && (choice & 1) && game.redo() == Game::Outcome::Done && game.positionText() != before)
          Fail("undo and redo left '" + game.positionText() + "', not '" + before + "'", i);
        break;
      }
      case 2: game.redo(); break;
      case 3: {  // a hint
        if (const auto hint = game.hint(); hint && game.hintSquare()) {
          const SquareState state = game.board().state(*game.hintSquare());
          if (hint->kind == Hint::Kind::PutDown && !state.isFree()) Fail("a hint on a square that is not free", i);
          if (hint->kind == Hint::Kind::TakeUp && !state.hasQueen) Fail("a hint to take up a square with no queen", i);
        }
        break;
      }
      case 4: game.openPosition(Texts[choice % std::size(Texts)]); break;
      case 5: {  // a step back, then (half the time) forward again: the search comes back
        const std::string before = game.positionText();
        const long long steps = game.search().stepsTaken();
        const bool back = game.stepBack() == Game::Outcome::Done;
        if (back && (choice & 1)) {
          game.runOneStep();
          if (game.positionText() != before || game.search().stepsTaken() != steps)
            Fail("a step back and forward left '" + game.positionText() + "', not '" + before + "'", i);
        }
        break;
      }
      case 6:  // GO's controls
        switch (choice % 8) {
          case 0: game.chooseMode(Game::Mode::Try); break;
          case 1: game.chooseMode(Game::Mode::Solve); break;
          case 2: game.go(); break;
          case 3: game.reset(); break;
          case 4: game.setQueenCount(choice / 8 + 3); break;
          case 5: game.setPace(static_cast<Game::Pace>(choice / 8 % 3)); break;
          case 6: game.runOneStep(); break;
          default: game.setBoardSide(choice / 8 * 2 + 3); break;
        }
        break;
      default: game.runSteps(choice + 1); break;
    }
    if (const std::string broken = CheckGame(game); !broken.empty()) Fail(broken, i);
    if (game.stepsAhead() < 0) Fail("steps ahead below nothing", i);
  }
  return 0;
}
