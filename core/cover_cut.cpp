// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/cover_cut.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "core/line_masks.h"

namespace {

// How many queens deep the cut tries out placements before it gives up
// proving that none covers (two queens left are always tried to the end).
// Up to 21 × 21, five queens left or fewer are tried to the end, more one
// level deep and then bounded. Nearly every placement the bounds let
// through with five or fewer left leads nowhere, and the steps spent finding
// that out, square by square, cost more than one try of them all (the
// steps and times are in results/first_covering.md). Such a try can take
// tens of milliseconds; the search spreads the tries of its next squares
// over helper threads (CoverSearch::setHelpers), which keeps a step within a
// few milliseconds. From 22 × 22 on, with fewer queens than a covering
// needs, a full try makes a step too slow even on eight threads, and no
// first covering comes within reach either way: one level, with three
// queens left only.
int TryLevels(int side, int queensLeft) {
  if (side >= 22) return queensLeft <= 3 ? 1 : 0;
  return queensLeft <= 5 ? 3 : 2;
}

// For every square, the squares a queen on it sees: its four lines (which
// hold the square itself).
struct Reach {
  std::array<std::vector<SquareBits>, MaxSide + 1> bySide;
  Reach() {
    for (int side = MinSide; side <= MaxSide; ++side) {
      const LineMasks& masks = LineMasksFor(side);
      auto& reach = bySide[static_cast<std::size_t>(side)];
      reach.resize(static_cast<std::size_t>(side * side));
      for (std::size_t square = 0; square < reach.size(); ++square) {
        for (std::size_t kind = 0; kind < 4; ++kind) {
          const SquareBits& line = masks.lines[kind][masks.linesOfSquare[square][kind]];
          for (std::size_t w = 0; w < SquareWords; ++w) reach[square][w] |= line[w];
        }
      }
    }
  }
};

const std::vector<SquareBits>& ReachOf(int side) {
  static const Reach all;
  return all.bySide[static_cast<std::size_t>(side)];
}

constexpr auto MaxLines = static_cast<std::size_t>(MostLines);
using LineCounts = std::array<std::array<int, MaxLines>, 4>;

// Calls visit(square) for every square of bits, in reading order.
template <typename Visit>
void ForEachSquare(const SquareBits& bits, std::size_t words, Visit&& visit) {
  for (std::size_t w = 0; w < words; ++w)
    for (uint64_t left = bits[w]; left != 0; left &= left - 1)
      visit(w * 64 + static_cast<std::size_t>(std::countr_zero(left)));
}

// Two lines through a square meet only there, so the squares of a set on
// the four lines through a square are the four lines' counts, less three
// times the square itself when it is in the set.
int OnLinesThrough(const LineCounts& counts, const std::array<uint8_t, 4>& lines, bool inSet) {
  return counts[0][lines[0]] + counts[1][lines[1]] + counts[2][lines[2]] + counts[3][lines[3]] - (inSet ? 3 : 0);
}

// The sum of the `keep` largest values.
int SumOfLargest(std::span<int> values, int keep) {
  const auto take = std::min(static_cast<std::size_t>(keep), values.size());
  std::partial_sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(take), values.end(), std::greater<>());
  int sum = 0;
  for (std::size_t i = 0; i < take; ++i) sum += values[i];
  return sum;
}

// Whether the picked squares, as many as the queens left and no two sharing
// a possible queen, leave a choice of one queen for each that covers every
// uncovered square: each picked square's possible queens (own) hold exactly
// one queen, and no queen stands elsewhere. A square that only one picked
// square's queens can cover narrows that square's choice, which may leave
// another square that none of them covers.
bool FitsOneQueenEach(std::array<SquareBits, MaxSide>& own, std::size_t picked, const SquareBits& uncovered,
                      std::size_t words, const std::vector<SquareBits>& reach) {
  bool narrowed = true;
  for (int pass = 0; narrowed && pass < 4; ++pass) {
    narrowed = false;
    bool none = false;
    ForEachSquare(uncovered, words, [&](std::size_t square) {
      if (none) return;
      const SquareBits& sees = reach[square];
      std::size_t hits = 0, hit = 0;
      for (std::size_t i = 0; i < picked && hits < 2; ++i) {
        bool meets = false;
        for (std::size_t v = 0; v < words && !meets; ++v) meets = (own[i][v] & sees[v]) != 0;
        if (meets) {
          ++hits;
          hit = i;
        }
      }
      if (hits == 0) {
        none = true;
        return;
      }
      if (hits > 1) return;
      for (std::size_t v = 0; v < words; ++v) {
        const uint64_t kept = own[hit][v] & sees[v];
        narrowed = narrowed || kept != own[hit][v];
        own[hit][v] = kept;
      }
    });
    if (none) return false;
  }
  return true;
}

// Whether at most two queens on candidates (uncovered squares, no two on one
// line) cover every uncovered square, tried out: the first uncovered square
// needs one of them, and what that one leaves needs the other.
bool TwoQueensCover(const SquareBits& uncovered, const SquareBits& candidates, std::size_t words,
                    const std::vector<SquareBits>& reach) {
  const auto firstOf = [words](const SquareBits& bits) {
    std::size_t w = 0;
    while (w < words && bits[w] == 0) ++w;
    return w == words ? -1 : static_cast<int>(w * 64) + std::countr_zero(bits[w]);
  };
  const int first = firstOf(uncovered);
  if (first < 0) return true;
  const SquareBits& mustSee = reach[static_cast<std::size_t>(first)];
  bool found = false;
  SquareBits firstQueens{};
  for (std::size_t w = 0; w < words; ++w) firstQueens[w] = candidates[w] & mustSee[w];
  ForEachSquare(firstQueens, words, [&](std::size_t queen) {
    if (found) return;
    const SquareBits& sees = reach[queen];
    SquareBits left{};
    for (std::size_t w = 0; w < words; ++w) left[w] = uncovered[w] & ~sees[w];
    const int next = firstOf(left);
    if (next < 0) {
      found = true;
      return;
    }
    // The other queen sees every square left, the first and the last among them.
    std::size_t lastWord = words - 1;
    while (left[lastWord] == 0) --lastWord;
    const std::size_t last = lastWord * 64 + 63 - static_cast<std::size_t>(std::countl_zero(left[lastWord]));
    const SquareBits& alsoSee = reach[static_cast<std::size_t>(next)];
    const SquareBits& seesLast = reach[last];
    SquareBits secondQueens{};
    for (std::size_t w = 0; w < words; ++w) secondQueens[w] = left[w] & candidates[w] & alsoSee[w] & seesLast[w];
    ForEachSquare(secondQueens, words, [&](std::size_t other) {
      if (found) return;
      const SquareBits& otherSees = reach[other];
      bool all = true;
      for (std::size_t w = 0; w < words && all; ++w) all = (left[w] & ~otherSees[w]) == 0;
      found = all;
    });
  });
  return found;
}

// The squares of a set at index from or later.
SquareBits FromOn(const SquareBits& squares, std::size_t words, int from) {
  SquareBits kept{};
  for (std::size_t w = 0; w < words; ++w) {
    const int first = from - static_cast<int>(w * 64);
    const uint64_t fromHere = first <= 0 ? ~uint64_t{0} : first >= 64 ? 0 : ~uint64_t{0} << first;
    kept[w] = squares[w] & fromHere;
  }
  return kept;
}

// What the bounds below look at: the uncovered squares, the candidates
// (uncovered squares where a queen may still go), and the queens left.
struct Position {
  const SquareBits& uncovered;
  const SquareBits& candidates;
  int side;
  int queensLeft;
  std::size_t words;
  const std::vector<SquareBits>& reach;
  const LineMasks& masks;
  int uncoveredCount;
};

// How many squares of `bits` each line holds.
LineCounts CountOnLines(const SquareBits& bits, const Position& at) {
  LineCounts on{};
  ForEachSquare(bits, at.words, [&](std::size_t square) {
    const auto& lines = at.masks.linesOfSquare[square];
    for (std::size_t kind = 0; kind < 4; ++kind) ++on[kind][lines[kind]];
  });
  return on;
}

// The uncovered squares, those with the fewest possible queens first.
struct UncoveredByChoice {
  std::array<uint16_t, MaxSquareCount> squares;  // the first `count` are set
  int count = 0;
};

// Orders the uncovered squares by their possible queens; false when one
// has none (a dead square: no candidate sees it).
bool OrderByPossibleQueens(const Position& at, const LineCounts& candidatesOn, UncoveredByChoice& order) {
  std::array<int, 4 * MaxSide + 1> firstOfCount{};
  std::array<uint8_t, MaxSquareCount> possibleOf;  // set for the uncovered squares
  ForEachSquare(at.uncovered, at.words, [&](std::size_t square) {
    const bool isCandidate = (at.candidates[square / 64] >> (square % 64)) & 1U;
    const int possible = OnLinesThrough(candidatesOn, at.masks.linesOfSquare[square], isCandidate);
    possibleOf[square] = static_cast<uint8_t>(possible);
    ++firstOfCount[static_cast<std::size_t>(possible) + 1];
    ++order.count;
  });
  if (firstOfCount[1] > 0) return false;
  for (std::size_t c = 1; c < firstOfCount.size(); ++c) firstOfCount[c] += firstOfCount[c - 1];
  ForEachSquare(at.uncovered, at.words, [&](std::size_t square) {
    order.squares[static_cast<std::size_t>(firstOfCount[possibleOf[square]]++)] = static_cast<uint16_t>(square);
  });
  return true;
}

// Uncovered squares of which no two share a possible queen each need a
// queen of their own: false when more of them than the queens left are
// found (picked greedily, those with the fewest possible queens first,
// since they shut out the fewest others), or exactly as many and no choice
// of one queen for each covers the rest.
bool SeparateSquaresFit(const Position& at, const UncoveredByChoice& order) {
  const auto keep = static_cast<std::size_t>(at.queensLeft);
  SquareBits used{};
  std::array<SquareBits, MaxSide> own;  // the possible queens of each square picked
  std::size_t needed = 0;
  for (int i = 0; i < order.count; ++i) {
    const SquareBits& sees = at.reach[order.squares[static_cast<std::size_t>(i)]];
    bool shared = false;
    for (std::size_t v = 0; v < at.words && !shared; ++v) shared = (at.candidates[v] & sees[v] & used[v]) != 0;
    if (shared) continue;
    if (needed == keep) return false;
    SquareBits& mine = own[needed++];
    for (std::size_t v = 0; v < at.words; ++v) {
      mine[v] = at.candidates[v] & sees[v];
      used[v] |= mine[v];
    }
  }
  return needed < keep || FitsOneQueenEach(own, needed, at.uncovered, at.words, at.reach);
}

// No two queens share a row or a column: the queens left see at most the
// best queen's count of each of queensLeft rows, and of as many columns.
bool RowsAndColumnsCanCover(const Position& at, const LineCounts& uncoveredOn) {
  std::array<int, MaxSide> bestOfRow{}, bestOfColumn{};
  const auto sides = static_cast<std::size_t>(at.side);
  ForEachSquare(at.candidates, at.words, [&](std::size_t square) {
    const int sees = OnLinesThrough(uncoveredOn, at.masks.linesOfSquare[square], true);
    const std::size_t row = square / sides, column = square % sides;
    bestOfRow[row] = std::max(bestOfRow[row], sees);
    bestOfColumn[column] = std::max(bestOfColumn[column], sees);
  });
  return SumOfLargest({bestOfRow.data(), sides}, at.queensLeft) >= at.uncoveredCount &&
         SumOfLargest({bestOfColumn.data(), sides}, at.queensLeft) >= at.uncoveredCount;
}

// Nor a diagonal: the queens' lines are at most queensLeft lines of each
// kind, each through a candidate, and each queen's own square counts on all
// four of its lines; they must hold every uncovered square.
bool LinesCanCover(const Position& at, const LineCounts& candidatesOn, const LineCounts& uncoveredOn) {
  const auto keep = static_cast<std::size_t>(at.queensLeft);
  std::array<std::array<int, MaxLines>, 4> held{};
  for (std::size_t kind = 0; kind < 4; ++kind) {
    const std::size_t count = at.masks.lines[kind].size();
    for (std::size_t line = 0; line < count; ++line)
      held[kind][line] = candidatesOn[kind][line] > 0 ? uncoveredOn[kind][line] : 0;
    std::partial_sort(held[kind].begin(), held[kind].begin() + static_cast<std::ptrdiff_t>(std::min(keep, count)),
                      held[kind].begin() + static_cast<std::ptrdiff_t>(count), std::greater<>());
  }
  int onLines = 0;
  for (std::size_t j = 0; j < keep; ++j) {
    onLines += held[0][j] + held[1][j] + held[2][j] + held[3][j] - 3;
    if (onLines >= at.uncoveredCount) return true;
  }
  return false;
}

bool MightCover(const SquareBits& uncovered, const SquareBits& candidates, int side, int queensLeft, int levels);

// Tries them out, which costs less than the steps it saves: any covering
// has a queen that covers the pivot (the square with the fewest possible
// queens), and its other queens, on squares that queen leaves free, cover
// the rest. Those queens are tried in turn, and each one tried is left out
// of the later tries: a covering with it would have been found with it.
bool SomeQueenOnPivotCovers(const Position& at, std::size_t pivot, int levels) {
  SquareBits firstQueens{};
  const SquareBits& seesPivot = at.reach[pivot];
  for (std::size_t v = 0; v < at.words; ++v) firstQueens[v] = at.candidates[v] & seesPivot[v];
  SquareBits stillPossible = at.candidates;
  bool found = false;
  ForEachSquare(firstQueens, at.words, [&](std::size_t queen) {
    if (found) return;
    SquareBits left{}, leftCandidates{};
    for (std::size_t v = 0; v < at.words; ++v) {
      left[v] = at.uncovered[v] & ~at.reach[queen][v];
      leftCandidates[v] = stillPossible[v] & ~at.reach[queen][v];
    }
    found = MightCover(left, leftCandidates, at.side, at.queensLeft - 1, levels - 1);
    stillPossible[queen / 64] &= ~(uint64_t{1} << (queen % 64));
  });
  return found;
}

// Whether at most queensLeft queens on candidates might cover every
// uncovered square: each bound in turn, cheapest first, and with levels > 0
// tried out that many queens deep (TryLevels).
bool MightCover(const SquareBits& uncovered, const SquareBits& candidates, int side, int queensLeft, int levels) {
  const auto words = static_cast<std::size_t>(SquareWordsFor(side));
  int uncoveredCount = 0;
  for (std::size_t w = 0; w < words; ++w) uncoveredCount += std::popcount(uncovered[w]);
  if (uncoveredCount == 0) return true;
  if (queensLeft <= 0) return false;
  const auto& reach = ReachOf(side);
  if (queensLeft == 2) return TwoQueensCover(uncovered, candidates, words, reach);
  const Position at{uncovered, candidates, side, queensLeft, words, reach, LineMasksFor(side), uncoveredCount};

  const LineCounts candidatesOn = CountOnLines(candidates, at);
  UncoveredByChoice order;
  if (!OrderByPossibleQueens(at, candidatesOn, order)) return false;
  if (!SeparateSquaresFit(at, order)) return false;
  const LineCounts uncoveredOn = CountOnLines(uncovered, at);
  if (!RowsAndColumnsCanCover(at, uncoveredOn)) return false;
  if (!LinesCanCover(at, candidatesOn, uncoveredOn)) return false;
  if (levels <= 0) return true;
  return SomeQueenOnPivotCovers(at, order.squares[0], levels);
}

}  // namespace

bool MightStillCover(const Board& board, int from, int queensLeft) {
  SquareBits uncovered{};
  for (std::size_t w = 0; w < board.wordCount(); ++w) uncovered[w] = board.freeWord(w);
  return MightCover(uncovered, FromOn(uncovered, board.wordCount(), from), board.side(), queensLeft,
                    TryLevels(board.side(), queensLeft));
}

bool MightCoverWithQueenOn(const Board& board, int square, int queensLeft) {
  const std::size_t words = board.wordCount();
  const auto& reach = ReachOf(board.side());
  const SquareBits& sees = reach[static_cast<std::size_t>(square)];
  SquareBits left{};
  bool covered = true;
  for (std::size_t w = 0; w < words; ++w) {
    left[w] = board.freeWord(w) & ~sees[w];
    covered = covered && left[w] == 0;
  }
  if (covered) return true;
  if (queensLeft <= 1) return false;
  return MightCover(left, FromOn(left, words, square + 1), board.side(), queensLeft - 1,
                    TryLevels(board.side(), queensLeft - 1));
}
