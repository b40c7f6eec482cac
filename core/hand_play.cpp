/*
 * Toggles one square's queen, judging by a copy of its cell taken beforehand.
 */
#include "core/hand_play.h"

HandPlay PlayByHand(Puzzle& puzzle, uint8_t col, uint8_t row) {
  if (!OnBoard(col, row)) return HandPlay::Refused;
  const Cell cell = puzzle.cell(col, row);
  // A queen's own square keeps coverBits 0, so it gets past this.
  if (cell.coverBits != 0) return HandPlay::Refused;
  const bool remove = cell.hasQueen != 0;
  if (remove)
    puzzle.RemoveQueen(col, row);
  else
    puzzle.PlaceQueen(col, row);
  // Any other state, such as exhausted, stays.
  if (puzzle.searchState == stPaused || puzzle.searchState == stSolved) puzzle.searchState = stFresh;
  return remove ? HandPlay::Removed : HandPlay::Placed;
}
