// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The test by which the cut search skips placements that cannot lead to a
// covering: a lower bound on the queens still needed, worked out a word of
// squares at a time.
#pragma once

#include "core/board.h"

// Whether queens put down on free squares at index from or later (reading
// order), at most queensLeft of them, might still cover the board. False only
// when none can:
//  - a square no free square from `from` on shares a line with (a dead square);
//  - more uncovered squares than queensLeft of which no two share a possible
//    queen (each needs a queen of its own; counted greedily);
//  - the queensLeft free squares that see the most uncovered squares
//    together see fewer squares than are uncovered.
// Since the free squares only shrink as `from` grows, once false it stays
// false for every later `from` on the same board.
bool MightStillCover(const Board& board, int from, int queensLeft);
