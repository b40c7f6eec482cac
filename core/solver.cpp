// The search: queens go down on free squares in reading order, the last one
// placed is taken up to try the next square, and the board is tested after
// every placement.
#include "core/solver.h"

#include <bit>

bool FindFreeCell(const Puzzle& puzzle, CellPos& pos) {
  int start = 0;  // reading-order index of the first square to look at
  if (pos.col != 0) {
    if (!OnBoard(pos.col, pos.row)) return false;
    start = (pos.row - 1) * 8 + pos.col;  // the square after pos
    if (start == 64) return false;
  }
  const uint64_t candidates = ~puzzle.coveredSquares() & (~uint64_t{0} << start);
  if (candidates == 0) return false;
  const int i = std::countr_zero(candidates);
  pos = CellPos{static_cast<uint8_t>(i % 8 + 1), static_cast<uint8_t>(i / 8 + 1)};
  return true;
}

int SearchSlice(Puzzle& puzzle) {
  CellPos pos;
  switch (puzzle.searchState) {
    case stFresh:
      break;
    case stSolved:
      // Go on after the queen placed last; with none counted there is nothing
      // to go on from, so start over.
      if (puzzle.queenCount() > 0) pos = puzzle.placedQueen(puzzle.queenCount());
      break;
    case stExhausted:
      return 0;
    case stPaused:
      pos = puzzle.savedPos;
      break;
  }
  for (int step = 1; step <= SliceSteps; ++step) {
    if (puzzle.queenCount() == puzzle.targetQueens()) puzzle.RemoveQueen(pos.col, pos.row);
    bool placed = false;
    if (FindFreeCell(puzzle, pos)) {
      puzzle.PlaceQueen(pos.col, pos.row);
      placed = true;
    } else if (puzzle.queenCount() == 0) {
      puzzle.searchState = stExhausted;
      return step;
    } else {
      pos = puzzle.placedQueen(puzzle.queenCount());
      puzzle.RemoveQueen(pos.col, pos.row);
    }
    if (placed && puzzle.BoardCovered()) {
      puzzle.searchState = stSolved;
      return step;
    }
  }
  puzzle.savedPos = pos;
  puzzle.searchState = stPaused;
  return SliceSteps;
}
