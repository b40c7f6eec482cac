// The depth-first search for a covering set of queens, run on the board itself
// in short slices so that a window can keep answering between them.
#pragma once

#include "core/puzzle.h"

// Most steps one slice takes before it pauses.
constexpr int SliceSteps = 99;

// Finds the first free square after pos in reading order (row 1 left to right,
// then row 2, ...); pos.col == 0 starts the scan at (1,1). On success writes it
// into pos and returns true; otherwise leaves pos as it was.
bool FindFreeCell(const Puzzle& puzzle, CellPos& pos);

// Runs one slice of at most SliceSteps steps from where puzzle.searchState says,
// leaving the outcome in puzzle.searchState. Returns the number of steps taken
// (0 when the search was already exhausted).
int SearchSlice(Puzzle& puzzle);
