// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The player's best on each board: the fewest queens with which they
// covered it by hand, kept between runs in the user's settings.
#pragma once

// The fewest queens the player covered side × side with; 0 when they never did.
int StoredBest(int side);
// The player covered side × side with queens: true, and kept, when that is
// fewer than their best (or their first).
bool RecordBest(int side, int queens);
