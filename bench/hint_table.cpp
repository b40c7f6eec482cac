// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// hint_table [FROM] [TO] [BOARDS] [SECONDS] [each]: for each side, how long the
// hint takes and whether it is exact, headless, given up after SECONDS
// (default 5, as the window gives up after 4.5), on BOARDS boards a side (default 40): the
// empty board, and boards of 1 to fewest - 1 queens put down at random on
// free squares (seeded: the same boards every run), and the same number
// taken from a covering with the fewest, as a player following hints has.
// Prints one row a side: the boards answered exactly, within one and five
// seconds, the longest and the median time, and the most tries of an exact
// hint; with "each", a line for every board too. Where every covering with
// the fewest is listed, a second row gives the search alone on the same
// boards (FindHintBySearch).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

#include "core/every_fewest_covering.h"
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

const char* KindName(Hint::Kind kind) {
  switch (kind) {
    case Hint::Kind::PutDown: return "put down";
    case Hint::Kind::TakeUp: return "take up";
    case Hint::Kind::Covered: return "covered";
    case Hint::Kind::Unknown: break;
  }
  return "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  const int from = argc > 1 ? std::atoi(argv[1]) : 1;
  const int to = argc > 2 ? std::atoi(argv[2]) : 18;
  const int boards = argc > 3 ? std::atoi(argv[3]) : 40;
  const double limit = argc > 4 ? std::atof(argv[4]) : 5.0;
  const bool eachBoard = argc > 5 && std::string_view(argv[5]) == "each";
  const long long tries = std::numeric_limits<long long>::max();
  std::printf("| N | fewest | hint by | boards | exact | exact within 1 s | within 5 s | longest | median | most tries |\n"
              "|---|---|---|---|---|---|---|---|---|---|\n");
  for (int side = from; side <= to; ++side) {
    const int fewest = FewestCoveringQueens(side);
    std::mt19937 random(static_cast<unsigned>(side) * 7919U);
    std::vector<Board> tried;
    for (int b = 0; b < boards; ++b) {
      const int count = b == 0 ? 0 : 1 + static_cast<int>(random() % static_cast<unsigned>(std::max(1, fewest - 1)));
      tried.push_back(b % 4 == 3 ? FollowedHints(side, count) : RandomBoard(side, count, random));
    }
    // Where every covering with the fewest is listed, the search alone on the same boards beside it.
    const bool listed = !EveryFewestCovering(side).empty();
    for (const bool bySearch : {false, true}) {
      if (bySearch && !listed) break;
      std::vector<double> seconds;
      int exact = 0, withinOne = 0, withinFive = 0;
      long long mostTries = 0;
      for (int b = 0; b < boards; ++b) {
        const Board& board = tried[static_cast<std::size_t>(b)];
        const auto start = std::chrono::steady_clock::now();
        const auto giveUp = [&] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > limit;
        };
        const Hint hint = bySearch ? FindHintBySearch(board, tries, FirstMatchFinder::DefaultHelpers(), giveUp)
                                   : FindHint(board, tries, FirstMatchFinder::DefaultHelpers(), giveUp);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (hint.kind != Hint::Kind::Unknown) {
          ++exact;
          withinOne += seconds.back() <= 1 ? 1 : 0;
          withinFive += seconds.back() <= 5 ? 1 : 0;
          mostTries = std::max(mostTries, hint.triesUsed);
        }
        if (eachBoard)
          std::printf("  %d × %d, board %d, %d queens, %s: %s in %.3f s, %lld tries\n", side, side, b,
                      board.queenCount(), bySearch ? "search" : "hint", KindName(hint.kind), seconds.back(),
                      hint.triesUsed);
      }
      std::sort(seconds.begin(), seconds.end());
      std::printf("| %d | %d | %s | %d | %d | %d | %d | %.3f s | %.3f s | %lld |\n", side, fewest,
                  listed && !bySearch ? "listed coverings" : "search", boards, exact, withinOne, withinFive,
                  seconds.back(), seconds[seconds.size() / 2], mostTries);
      std::fflush(stdout);
    }
  }
}
