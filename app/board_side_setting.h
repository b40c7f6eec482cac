// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board side chosen in the window, kept between runs in the user's
// settings (QSettings, organisation and program "queens").
#pragma once

// The side stored, or 8 when none (or none from 1 to 26) is.
int StoredBoardSide();
void StoreBoardSide(int side);
