// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Every covering with the fewest queens of the sides where the hint's
// search cannot prove in time that none keeps the queens down (16 × 16 to
// 18 × 18): with them the hint reads off the most of the queens down that a
// covering keeps. Found by the engine (queens-solve --min --list, written
// out by scripts/every-fewest-covering).
#pragma once

#include <string_view>
#include <vector>

#include "core/square.h"

// One covering a line, as queens-solve --list prints it; empty for a side
// not listed.
std::string_view EveryFewestCoveringText(int side);

// The same, read: each covering's squares, ascending; none for a side not listed.
const std::vector<std::vector<Square>>& EveryFewestCovering(int side);
