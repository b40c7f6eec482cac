// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The hint against a brute force: on small boards every covering with the
// fewest queens is listed, and each hint is checked against the list.
#include "core/hint_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/every_fewest_covering.h"
#include "core/fewest_queens.h"
#include "core/known_coverings.h"
#include "core/position_text.h"
#include "tests/core/board_picture.h"

namespace {

using Covering = std::vector<int>;  // square indexes, ascending

// Every set of `count` queens, no two on one line, that covers side × side.
void AllCoverings(Board& board, int from, int count, std::vector<Covering>& found, Covering& chosen) {
  if (static_cast<int>(chosen.size()) == count) {
    if (board.isCovered()) found.push_back(chosen);
    return;
  }
  for (int index = from; index < board.squareCount(); ++index) {
    if (!board.state(board.square(index)).isFree()) continue;
    board.placeQueen(board.square(index));
    chosen.push_back(index);
    AllCoverings(board, index + 1, count, found, chosen);
    chosen.pop_back();
    board.removeQueen(board.square(index));
  }
}

std::vector<Covering> FewestCoverings(int side) {
  Board board(side);
  std::vector<Covering> found;
  Covering chosen;
  AllCoverings(board, 0, FewestCoveringQueens(side), found, chosen);
  return found;
}

bool Holds(const Covering& covering, int index) { return std::binary_search(covering.begin(), covering.end(), index); }

// Checks a hint for board against every covering with the fewest.
void CheckHintIs(const Hint& hint, const Board& board, const std::vector<Covering>& coverings) {
  SCOPED_TRACE(BoardPicture(board));
  ASSERT_NE(hint.kind, Hint::Kind::Unknown);
  if (board.isCovered()) {
    EXPECT_EQ(hint.kind, Hint::Kind::Covered);
    return;
  }
  // The most queens down that a covering with the fewest keeps.
  const std::vector<Square> down = PositionOf(board).queens;
  int mostKept = 0;
  for (const Covering& c : coverings) {
    int kept = 0;
    for (Square q : down) kept += Holds(c, q.index());
    mostKept = std::max(mostKept, kept);
  }
  if (mostKept == static_cast<int>(down.size())) {
    ASSERT_EQ(hint.kind, Hint::Kind::PutDown) << "a covering keeps every queen";
    EXPECT_TRUE(board.state(hint.square).isFree());
    const bool leads = std::any_of(coverings.begin(), coverings.end(), [&](const Covering& c) {
      if (!Holds(c, hint.square.index())) return false;
      return std::all_of(down.begin(), down.end(), [&](Square q) { return Holds(c, q.index()); });
    });
    EXPECT_TRUE(leads) << "no covering with the fewest holds the queens and the hint's square " << hint.square.index();
    return;
  }
  ASSERT_EQ(hint.kind, Hint::Kind::TakeUp) << "no covering keeps every queen";
  EXPECT_TRUE(board.state(hint.square).hasQueen);
  // Some covering keeping as many as can be kept leaves out the queen named.
  const bool onTheWay = std::any_of(coverings.begin(), coverings.end(), [&](const Covering& c) {
    int kept = 0;
    for (Square q : down) kept += Holds(c, q.index());
    return kept == mostKept && !Holds(c, hint.square.index());
  });
  EXPECT_TRUE(onTheWay) << "the queen named is in every covering that keeps the most";
}

void CheckHint(const Board& board, const std::vector<Covering>& coverings) {
  CheckHintIs(FindHint(board, 1'000'000), board, coverings);
}

// The listed coverings of side, as square indexes.
std::vector<Covering> ListedCoverings(int side) {
  std::vector<Covering> coverings;
  for (const std::vector<Square>& listed : EveryFewestCovering(side)) {
    Covering covering;
    for (Square queen : listed) covering.push_back(queen.index());
    coverings.push_back(covering);
  }
  return coverings;
}

// The image of a square under one of the board's eight symmetries.
int Turned(int index, int side, int symmetry) {
  int column = index % side, row = index / side;
  if (symmetry & 1) column = side - 1 - column;
  if (symmetry & 2) row = side - 1 - row;
  if (symmetry & 4) std::swap(column, row);
  return row * side + column;
}

TEST(Hint, IsRightOnEveryBoardOfOneOrTwoQueensUpToSevenAndOnRandomBoardsToNine) {
  for (int side = 1; side <= 9; ++side) {
    SCOPED_TRACE(std::to_string(side) + " × " + std::to_string(side));
    const std::vector<Covering> coverings = FewestCoverings(side);
    ASSERT_FALSE(coverings.empty());
    CheckHint(Board(side), coverings);
    if (side <= 7) {
      for (int a = 0; a < side * side; ++a) {
        Board board(side);
        board.placeQueen(board.square(a));
        CheckHint(board, coverings);
        for (int b = a + 1; b < side * side; ++b) {
          if (!board.state(board.square(b)).isFree()) continue;
          board.placeQueen(board.square(b));
          CheckHint(board, coverings);
          board.removeQueen(board.square(b));
        }
      }
    }
    // Three queens down and the first taken up by hand: the board's order
    // of queens then names the one taken up, not the last one.
    for (int a = 0; a + 2 < side * side && side >= 4; a += 3) {
      Board board(side);
      for (int index = a, placed = 0; index >= 0 && placed < 3; index = board.firstFreeIndexFrom(index + 1), ++placed)
        board.placeQueen(board.square(index));
      if (board.queenCount() < 2) continue;
      board.removeQueen(board.placedQueens().front());
      CheckHint(board, coverings);
    }
    // Random boards of 1 to side / 2 + 2 queens, put down in random order.
    std::mt19937 random(static_cast<unsigned>(side));
    for (int trial = 0; trial < 300; ++trial) {
      Board board(side);
      const int count = 1 + static_cast<int>(random() % static_cast<unsigned>(side / 2 + 2));
      for (int i = 0; i < count; ++i) {
        const int index = board.firstFreeIndexFrom(static_cast<int>(random() % static_cast<unsigned>(side * side)));
        if (index >= 0) board.placeQueen(board.square(index));
      }
      CheckHint(board, coverings);
    }
  }
}

TEST(Hint, FollowingHintsFromAnEmptyBoardCoversItWithTheFewest) {
  for (int side = 1; side <= 15; ++side) {
    Board board(side);
    while (!board.isCovered()) {
      const Hint hint = FindHint(board, 1'000'000);
      ASSERT_EQ(hint.kind, Hint::Kind::PutDown) << side << " × " << side << "\n" << BoardPicture(board);
      board.placeQueen(hint.square);
    }
    EXPECT_EQ(board.queenCount(), FewestCoveringQueens(side)) << side << " × " << side;
  }
}

TEST(Hint, HelperThreadsChangeNeitherTheHintNorItsTries) {
  // Boards of 12 × 12 to 14 × 14 with one to three queens put down in a row of knight's moves.
  for (int side = 12; side <= 14; ++side) {
    for (int queens = 0; queens <= 3; ++queens) {
      Board board(side);
      for (int i = 0; i < queens; ++i) board.placeQueen(board.squareAt(2 * i + 1, i));
      const Hint alone = FindHint(board, 20'000, 0), shared = FindHint(board, 20'000, 3);
      EXPECT_EQ(alone.kind, shared.kind) << side << " × " << side << ", " << queens;
      EXPECT_EQ(alone.square, shared.square) << side << " × " << side << ", " << queens;
      EXPECT_EQ(alone.triesUsed, shared.triesUsed) << side << " × " << side << ", " << queens;
    }
  }
}

TEST(Hint, TheKnownCoveringsCoverWithTheFewestAndLeadFromAnEmptyBoard) {
  for (int side = MinSide; side <= MaxSide; ++side) {
    const auto text = KnownCovering(side);
    if (!text) continue;
    SCOPED_TRACE(std::string(*text));
    const auto read = ReadPositionText(*text, side);
    ASSERT_TRUE(std::holds_alternative<BoardPosition>(read));
    const BoardPosition& covering = std::get<BoardPosition>(read);
    ASSERT_EQ(covering.side, side);
    EXPECT_EQ(static_cast<int>(covering.queens.size()), FewestCoveringQueens(side));
    Board board(side);
    for (Square queen : covering.queens) {
      ASSERT_TRUE(board.state(queen).isFree()) << "no two queens on one line";
      board.placeQueen(queen);
    }
    EXPECT_TRUE(board.isCovered());
    // Hints from an empty board, with no tries at all: the known covering, turned.
    Board played(side);
    while (!played.isCovered()) {
      const Hint hint = FindHint(played, 0);
      ASSERT_EQ(hint.kind, Hint::Kind::PutDown) << BoardPicture(played);
      played.placeQueen(hint.square);
    }
    EXPECT_EQ(played.queenCount(), FewestCoveringQueens(side));
    // A queen of the covering turned a quarter: still some of an image of it.
    Board turned(side);
    turned.placeQueen(turned.squareAt(side - 1 - covering.queens[0].row(), covering.queens[0].column()));
    EXPECT_EQ(FindHint(turned, 0).kind, Hint::Kind::PutDown);
  }
}

// Every listed covering covers with the fewest, and each line of the list
// is of another set of images (the read list holds every image of each);
// that the list has them all is checked against the engine's count.
TEST(EveryFewestCovering, ListsCoveringsWithTheFewestOneLineForEachSetOfImages) {
  const struct {
    int side;
    std::size_t coverings;  // the engine's count (19 × 19: queens-solve --count, in results/hint.md)
  } sides[] = {{16, 128}, {17, 12}, {18, 224}, {19, 8424}};
  for (const auto& row : sides) {
    const int side = row.side;
    SCOPED_TRACE(std::to_string(side) + " × " + std::to_string(side));
    const std::vector<Covering> coverings = ListedCoverings(side);
    EXPECT_EQ(coverings.size(), row.coverings);
    for (const Covering& covering : coverings) {
      ASSERT_EQ(static_cast<int>(covering.size()), FewestCoveringQueens(side));
      Board board(side);
      for (int queen : covering) {
        ASSERT_TRUE(board.state(board.square(queen)).isFree()) << "no two queens on one line";
        board.placeQueen(board.square(queen));
      }
      EXPECT_TRUE(board.isCovered());
    }
    // The lines, each as the least of its images.
    std::vector<Covering> leastImages;
    const std::string_view text = EveryFewestCoveringText(side);
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      const auto read = ReadPositionText(text.substr(at, end - at), side);
      ASSERT_TRUE(std::holds_alternative<BoardPosition>(read)) << text.substr(at, end - at);
      Covering least;
      for (int symmetry = 0; symmetry < 8; ++symmetry) {
        Covering image;
        for (Square queen : std::get<BoardPosition>(read).queens) image.push_back(Turned(queen.index(), side, symmetry));
        std::sort(image.begin(), image.end());
        if (symmetry == 0 || image < least) least = image;
      }
      leastImages.push_back(least);
      at = end + 1;
    }
    std::sort(leastImages.begin(), leastImages.end());
    EXPECT_EQ(std::adjacent_find(leastImages.begin(), leastImages.end()), leastImages.end())
        << "two lines of one set of images";
  }
  int sidesListed = 0;
  for (int side = MinSide; side <= MaxSide; ++side) sidesListed += ListedCoverings(side).empty() ? 0 : 1;
  EXPECT_EQ(sidesListed, 4) << "16 × 16 to 19 × 19";
}

// On the listed sides the hint reads the list; checked against the list as
// the brute force is checked on small boards: boards of some queens of a
// covering (a queen to put down) and of random queens (mostly one to take up).
TEST(Hint, IsRightOnTheSidesWithEveryCoveringListed) {
  for (int side = 16; side <= 19; ++side) {
    SCOPED_TRACE(std::to_string(side) + " × " + std::to_string(side));
    const std::vector<Covering> coverings = ListedCoverings(side);
    ASSERT_FALSE(coverings.empty());
    std::mt19937 random(static_cast<unsigned>(side));
    for (int trial = 0; trial < 200; ++trial) {
      Board board(side);
      const int count = 1 + static_cast<int>(random() % static_cast<unsigned>(FewestCoveringQueens(side) - 1));
      if (trial % 2 == 0) {
        const Covering& covering = coverings[random() % coverings.size()];
        for (int i = 0; i < count; ++i) board.placeQueen(board.square(covering[random() % covering.size()]));
      } else {
        for (int i = 0; i < count; ++i) {
          const int index = board.firstFreeIndexFrom(static_cast<int>(random() % static_cast<unsigned>(side * side)));
          if (index >= 0) board.placeQueen(board.square(index));
        }
      }
      const Hint hint = FindHint(board, 0);
      EXPECT_EQ(hint.triesUsed, 0) << "read off the list";
      CheckHintIs(hint, board, coverings);
    }
  }
}

// The search alone, on 16 × 16, against the list: boards it answers within
// its tries, some with a queen to put down and some with one to take up.
TEST(Hint, TheSearchAloneAgreesWithTheListOnSixteen) {
  const int side = 16;
  const std::vector<Covering> coverings = ListedCoverings(side);
  ASSERT_FALSE(coverings.empty());
  int putDown = 0, takeUp = 0;
  std::mt19937 random(7);
  for (int trial = 0; trial < 8; ++trial) {
    Board board(side);
    const Covering& covering = coverings[random() % coverings.size()];
    // Most of a covering's queens, and on every other board one queen of
    // another place: a queen to put down, or one to take up.
    for (int i = 0; i < 6; ++i) board.placeQueen(board.square(covering[random() % covering.size()]));
    if (trial % 2 == 1) {
      const int index = board.firstFreeIndexFrom(static_cast<int>(random() % static_cast<unsigned>(side * side)));
      if (index >= 0) board.placeQueen(board.square(index));
    }
    const Hint hint = FindHintBySearch(board, 200'000);
    if (hint.kind == Hint::Kind::Unknown) continue;
    putDown += hint.kind == Hint::Kind::PutDown;
    takeUp += hint.kind == Hint::Kind::TakeUp;
    CheckHintIs(hint, board, coverings);
  }
  EXPECT_GT(putDown, 0);
  EXPECT_GT(takeUp, 0);
}

TEST(Hint, SaysItDoesNotKnowWhenItsTriesRunOut) {
  Board board(13);
  board.placeQueen(board.square(7));
  EXPECT_EQ(FindHint(board, 3).kind, Hint::Kind::Unknown);
  EXPECT_NE(FindHint(board, 1'000'000).kind, Hint::Kind::Unknown);
}

}  // namespace
