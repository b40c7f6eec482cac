// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// hint_table [FROM] [TO] [BOARDS] [SECONDS]: for each side, how long the
// hint takes and whether it is exact, headless, given up after SECONDS
// (default 5, as the window gives up after 4.5), on BOARDS boards a side (default 40): the
// empty board, and boards of 1 to fewest - 1 queens put down at random on
// free squares (seeded: the same boards every run), and the same number
// taken from a covering with the fewest, as a player following hints has.
// Prints one row a side: the boards answered exactly, within one and five
// seconds, the longest and the median time, and the most tries of an exact hint.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "core/fewest_queens.h"
#include "core/game.h"
#include "core/hint_finder.h"

namespace {

// Queens put down at random on free squares, `count` of them at most.
Board RandomBoard(int side, int count, std::mt19937& random) {
  Board board(side);
  for (int i = 0; i < count; ++i) {
    std::vector<int> free;
    for (int index = board.firstFreeIndexFrom(0); index >= 0; index = board.firstFreeIndexFrom(index + 1))
      free.push_back(index);
    if (free.empty()) break;
    board.placeQueen(board.square(free[random() % free.size()]));
  }
  return board;
}

// Queens taken from a covering with the fewest, found by following hints.
Board FollowedHints(int side, int count) {
  Board board(side);
  for (int i = 0; i < count; ++i) {
    const Hint hint = FindHint(board, Game::HintTries);
    if (hint.kind != Hint::Kind::PutDown) break;
    board.placeQueen(hint.square);
  }
  return board;
}

}  // namespace

int main(int argc, char** argv) {
  const int from = argc > 1 ? std::atoi(argv[1]) : 1;
  const int to = argc > 2 ? std::atoi(argv[2]) : 18;
  const int boards = argc > 3 ? std::atoi(argv[3]) : 40;
  const double limit = argc > 4 ? std::atof(argv[4]) : 5.0;
  const long long tries = std::numeric_limits<long long>::max();
  std::printf("| N | fewest | boards | exact | exact within 1 s | within 5 s | longest | median | most tries |\n"
              "|---|---|---|---|---|---|---|---|---|\n");
  for (int side = from; side <= to; ++side) {
    const int fewest = FewestCoveringQueens(side);
    std::mt19937 random(static_cast<unsigned>(side) * 7919U);
    std::vector<double> seconds;
    int exact = 0, withinOne = 0, withinFive = 0;
    long long mostTries = 0;
    for (int b = 0; b < boards; ++b) {
      const int count = b == 0 ? 0 : 1 + static_cast<int>(random() % static_cast<unsigned>(std::max(1, fewest - 1)));
      const Board board = b % 4 == 3 ? FollowedHints(side, count) : RandomBoard(side, count, random);
      const auto start = std::chrono::steady_clock::now();
      const Hint hint = FindHint(board, tries, FirstMatchFinder::DefaultHelpers(), [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit;
      });
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      if (hint.kind != Hint::Kind::Unknown) {
        ++exact;
        withinOne += seconds.back() <= 1 ? 1 : 0;
        withinFive += seconds.back() <= 5 ? 1 : 0;
      }
      if (hint.kind != Hint::Kind::Unknown) mostTries = std::max(mostTries, hint.triesUsed);
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("| %d | %d | %d | %d | %d | %d | %.3f s | %.3f s | %lld |\n", side, fewest, boards, exact, withinOne,
                withinFive, seconds.back(), seconds[seconds.size() / 2], mostTries);
    std::fflush(stdout);
  }
}
