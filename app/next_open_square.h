// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The next-open-square key: what the eye finds at a glance, the squares no
// queen covers yet, reached one by one from the keyboard.
#pragma once

class BoardView;
class StatusLabel;

// Puts the board's cursor on the next square after it in reading order (rows
// from the top, each left to right; from the top again after the last) that
// no queen stands on or covers, and the focus on the board, so that a reader
// hears the square. Where there is none, or the cursor's is the only one,
// status tells a reader so.
void GoToNextOpenSquare(BoardView& board, StatusLabel& status);
