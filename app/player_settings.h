// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The player's choices kept between runs, in one settings file for the
// whole program (QSettings, organisation and program "queens"). Each is
// read back only when it is one the window can take, else its default.
#pragma once

#include <QtGlobal>

#include "core/game.h"

namespace PlayerSettings {

// The board's side, 1 to 26; 8 when none is kept.
int boardSide();
void storeBoardSide(int side);

// The window's zoom, WindowZoom::Least to Most; 1 when none is kept.
qreal zoom();
void storeZoom(qreal zoom);

// The search's pace; normal when none is kept.
Game::Pace pace();
void storePace(Game::Pace pace);

// The fewest queens with which the player covered a side × side board by
// hand; 0 when they never did.
int bestQueens(int side);
void storeBestQueens(int side, int queens);

}  // namespace PlayerSettings
