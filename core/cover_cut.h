// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The tests by which the cut search skips placements that cannot lead to a
// covering: lower bounds on the queens still needed, worked out a word of
// squares at a time, and with few queens left, a try.
#pragma once

#include "core/board.h"

// Whether queens put down on free squares at index from or later (reading
// order), at most queensLeft of them and no two on one line, might still
// cover the board. False only when none can:
//  - a square no free square from `from` on shares a line with (a dead square);
//  - more uncovered squares than queensLeft of which no two share a possible
//    queen (each needs a queen of its own; picked greedily), or exactly as
//    many, and the other uncovered squares cannot all be covered with one
//    queen among each one's possible queens;
//  - the best queen of each of queensLeft rows (or columns) together see
//    fewer squares than are uncovered, or queensLeft lines of each kind hold
//    fewer;
//  - with five queens or fewer left, no choice of them covers the board
//    (tried out; with more left, the tries go two queens deep and then
//    bound; from 22 × 22 on, only three queens left are tried, one deep).
// False for a `from` is false for every later `from` on the same board,
// except where the greedy pick happens to differ.
bool MightStillCover(const Board& board, int from, int queensLeft);

// Whether a queen on the free square at index square, with at most
// queensLeft - 1 more on free squares after it, might cover the board; the
// same tests as MightStillCover on the board the queen would leave, done
// without putting it down.
bool MightCoverWithQueenOn(const Board& board, int square, int queensLeft);
