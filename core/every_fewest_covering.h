// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Every covering with the fewest queens of the sides where the hint's
// search cannot prove in time that none keeps the queens down (16 × 16 to
// 19 × 19): with them the hint reads off the most of the queens down that a
// covering keeps. Found by the engine (queens-solve --min --list, written
// out by scripts/every-fewest-covering), and kept as one covering of each
// set that the board's rotations and reflections map onto each other.
#pragma once

#include <string_view>
#include <vector>

#include "core/square.h"

// One covering a line, as queens-solve --list prints it, one of each set of
// images; empty for a side not listed.
std::string_view EveryFewestCoveringText(int side);

// The same, read, with every image of each: each covering's squares,
// ascending, the coverings in ascending order; none for a side not listed.
const std::vector<std::vector<Square>>& EveryFewestCovering(int side);
