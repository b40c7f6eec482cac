// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A covering with the fewest queens that keeps the queens down is looked for
// as GO's cut search looks for one: queens go down on free squares in
// reading order, and a square goes only where the cut's bounds say that the
// queens left might still cover the board. The first covering found names
// the hint. Where none keeps every queen, fewer are kept, the ones put down
// last given up first. Where every covering with the fewest is listed
// (EveryFewestCovering), the hint is read off them; on the larger boards
// with a covering known (KnownCovering), queens that are some of its queens
// get their hint from it.
#include "core/hint_finder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "core/cover_cut.h"
#include "core/every_fewest_covering.h"
#include "core/first_match.h"
#include "core/fewest_queens.h"
#include "core/known_coverings.h"
#include "core/position_text.h"

namespace {

class Completion {
 public:
  Completion(Board& board, long long& triesLeft, FirstMatchFinder* finder, const std::function<bool()>& giveUp)
      : board_(board), triesLeft_(triesLeft), finder_(finder), giveUp_(giveUp) {}

  // Puts at most `left` queens down on free squares at `from` or later so
  // that the board is covered; on success they stay down and added() names
  // them. False when none do, or when the tries ran out (outOfTries()).
  bool cover(int from, int left) {
    if (board_.isCovered()) return true;
    if (left == 0 || !MightStillCover(board_, from, left)) return false;
    std::vector<int> free;
    for (int index = board_.firstFreeIndexFrom(from); index >= 0; index = board_.firstFreeIndexFrom(index + 1))
      free.push_back(index);
    for (int start = 0; start < static_cast<int>(free.size());) {
      if (giveUp_ && giveUp_()) {
        triesLeft_ = -1;
        return false;
      }
      // The first square from `start` on where a queen might still lead to a
      // covering: each square up to it counts as one try, however many
      // threads tested them.
      const auto test = [&](int item) {
        return MightCoverWithQueenOn(board_, free[static_cast<std::size_t>(start + item)], left);
      };
      const int count = static_cast<int>(free.size()) - start;
      int first = -1;
      if (finder_ != nullptr) {
        first = finder_->find(count, test);
      } else {
        for (int item = 0; item < count && first < 0; ++item)
          if (test(item)) first = item;
      }
      triesLeft_ -= first < 0 ? count : first + 1;
      if (triesLeft_ < 0 || first < 0) return false;
      const Square square = board_.square(free[static_cast<std::size_t>(start + first)]);
      board_.placeQueen(square);
      added_.push_back(square);
      if (cover(square.index() + 1, left - 1)) return true;
      if (triesLeft_ < 0) return false;
      board_.removeQueen(square);
      added_.pop_back();
      start += first + 1;
    }
    return false;
  }
  bool outOfTries() const { return triesLeft_ < 0; }
  const std::vector<Square>& added() const { return added_; }

 private:
  Board& board_;
  long long& triesLeft_;
  FirstMatchFinder* finder_;
  const std::function<bool()>& giveUp_;
  std::vector<Square> added_;
};

// The first square, in reading order, of an image of the known covering of
// the board's side (under the board's eight rotations and reflections) that
// holds every queen down and is free; none when no image holds them all.
std::optional<Square> SquareOfAKnownCovering(const Board& board) {
  const std::optional<std::string_view> text = KnownCovering(board.side());
  if (!text) return std::nullopt;
  const auto read = ReadPositionText(*text, board.side());
  if (!std::holds_alternative<BoardPosition>(read)) return std::nullopt;
  const int last = board.side() - 1;
  for (int symmetry = 0; symmetry < 8; ++symmetry) {
    std::vector<Square> image;
    for (Square queen : std::get<BoardPosition>(read).queens) {
      int column = queen.column(), row = queen.row();
      if (symmetry & 1) column = last - column;
      if (symmetry & 2) row = last - row;
      if (symmetry & 4) std::swap(column, row);
      image.push_back(board.squareAt(column, row));
    }
    std::sort(image.begin(), image.end());
    const std::vector<Square> queens = PositionOf(board).queens;
    const bool holdsAll = std::all_of(queens.begin(), queens.end(),
                                      [&](Square queen) { return std::binary_search(image.begin(), image.end(), queen); });
    if (!holdsAll) continue;
    for (Square square : image)
      if (board.state(square).isFree()) return square;
  }
  return std::nullopt;
}

// The hint read off every covering with the fewest, where they are all
// listed: none when they are not.
std::optional<Hint> HintFromEveryCovering(const Board& board, int fewest) {
  const std::vector<std::vector<Square>>& coverings = EveryFewestCovering(board.side());
  if (coverings.empty()) return std::nullopt;
  const std::vector<Square> queens = PositionOf(board).queens;
  const auto keptBy = [&](const std::vector<Square>& covering) {
    return std::count_if(queens.begin(), queens.end(), [&](Square queen) {
      return std::binary_search(covering.begin(), covering.end(), queen);
    });
  };
  long mostKept = 0;
  for (const auto& covering : coverings) mostKept = std::max(mostKept, static_cast<long>(keptBy(covering)));
  Hint hint;
  hint.fewest = fewest;
  if (mostKept == static_cast<long>(queens.size())) {
    // The first free square, in reading order, of a covering that keeps them all.
    hint.kind = Hint::Kind::PutDown;
    bool found = false;
    for (const auto& covering : coverings) {
      if (keptBy(covering) != mostKept) continue;
      for (Square square : covering)
        if (board.state(square).isFree() && (!found || square < hint.square)) {
          hint.square = square;
          found = true;
        }
    }
    return hint;
  }
  // The queen put down last that some covering keeping the most leaves out.
  hint.kind = Hint::Kind::TakeUp;
  for (auto queen = queens.rbegin(); queen != queens.rend(); ++queen)
    for (const auto& covering : coverings)
      if (keptBy(covering) == mostKept && !std::binary_search(covering.begin(), covering.end(), *queen)) {
        hint.square = *queen;
        return hint;
      }
  return hint;
}

// Calls visit(chosen) for every choice of `count` of n items, as index lists
// ascending, in lexicographic order, until visit returns true; returns that.
template <typename Visit>
bool ForEachChoice(int n, int count, Visit&& visit) {
  std::vector<int> chosen(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) chosen[static_cast<std::size_t>(i)] = i;
  while (true) {
    if (visit(chosen)) return true;
    int i = count - 1;
    while (i >= 0 && chosen[static_cast<std::size_t>(i)] == n - count + i) --i;
    if (i < 0) return false;
    ++chosen[static_cast<std::size_t>(i)];
    for (int j = i + 1; j < count; ++j) chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
  }
}

}  // namespace

Hint FindHint(const Board& board, long long tries, int helpers, const std::function<bool()>& giveUp) {
  if (!board.isCovered())
    if (const std::optional<Hint> read = HintFromEveryCovering(board, FewestCoveringQueens(board.side()))) return *read;
  return FindHintBySearch(board, tries, helpers, giveUp);
}

Hint FindHintBySearch(const Board& board, long long tries, int helpers, const std::function<bool()>& giveUp) {
  Hint hint;
  hint.fewest = FewestCoveringQueens(board.side());
  if (board.isCovered()) {
    hint.kind = Hint::Kind::Covered;
    return hint;
  }
  if (const std::optional<Square> square = SquareOfAKnownCovering(board)) {
    hint.kind = Hint::Kind::PutDown;
    hint.square = *square;
    return hint;
  }
  long long triesLeft = tries;
  // As GO's search does, from 10 × 10 on, where a try takes long enough to share.
  std::unique_ptr<FirstMatchFinder> finder;
  if (helpers > 0 && board.side() >= 10) finder = std::make_unique<FirstMatchFinder>(helpers);
  // The queens down (the board's order of them can name a queen taken up by hand).
  const std::vector<Square> queens = PositionOf(board).queens;
  const int down = static_cast<int>(queens.size());
  // The queens put down last come first: they are the ones given up first.
  std::vector<Square> latestFirst(queens.rbegin(), queens.rend());
  // Given up: `up` queens at least, since the rest must leave a queen to add.
  for (int up = std::max(0, down - hint.fewest + 1); up <= down; ++up) {
    const bool found = ForEachChoice(down, up, [&](const std::vector<int>& givenUp) {
      Board work(board.side());
      for (Square queen : queens)
        if (std::none_of(givenUp.begin(), givenUp.end(),
                         [&](int i) { return latestFirst[static_cast<std::size_t>(i)] == queen; }))
          work.placeQueen(queen);
      Completion completion(work, triesLeft, finder.get(), giveUp);
      if (completion.cover(0, hint.fewest - work.queenCount())) {
        if (up == 0) {
          hint.kind = Hint::Kind::PutDown;
          hint.square = *std::min_element(completion.added().begin(), completion.added().end());
        } else {
          hint.kind = Hint::Kind::TakeUp;
          hint.square = latestFirst[static_cast<std::size_t>(givenUp.front())];
        }
        return true;
      }
      return completion.outOfTries();
    });
    if (triesLeft < 0) {
      hint = Hint{Hint::Kind::Unknown, Square(), hint.fewest, tries};
      return hint;
    }
    if (found) break;
  }
  hint.triesUsed = tries - triesLeft;
  return hint;
}
