// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The hint: a free square where a queen leaves the board still coverable
// with the fewest queens, the queens already down kept; or, when no covering
// with the fewest keeps them all, a queen to take up on the way to one that
// keeps as many as can be kept.
#pragma once

#include <cstdint>
#include <functional>

#include "core/board.h"
#include "core/first_match.h"

struct Hint {
  enum class Kind : uint8_t {
    PutDown,  // square: a queen there still leads to a covering with the fewest
    TakeUp,   // square: a queen that no covering with the fewest keeps beside the others kept
    Covered,  // the board is covered already: nothing to add
    Unknown,  // not answered within the tries allowed
  };
  Kind kind = Kind::Unknown;
  Square square;
  int fewest = 0;          // the fewest queens that cover the board
  long long triesUsed = 0;  // squares tried, out of the tries allowed
};

// The hint for board. Where every covering with the fewest is listed
// (EveryFewestCovering), it is read off them, with no tries; elsewhere it
// is FindHintBySearch's. At most `tries` squares are tried (each try tests,
// with the cut search's bounds, whether a queen there can still lead to a
// covering); past them the hint is Unknown. From 10 × 10 on, `helpers`
// threads beside the caller's test the next squares at the same time (the
// hint and the tries counted are the same with any number). giveUp, when
// set, is asked between tries whether to stop (the hint is then Unknown).
Hint FindHint(const Board& board, long long tries, int helpers = FirstMatchFinder::DefaultHelpers(),
              const std::function<bool()>& giveUp = {});

// The hint found by the search alone, the listed coverings left aside (for
// the benchmark, and the tests that check the one against the other).
Hint FindHintBySearch(const Board& board, long long tries, int helpers = FirstMatchFinder::DefaultHelpers(),
                      const std::function<bool()>& giveUp = {});
