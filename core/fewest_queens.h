// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The fewest queens, no two on one line, that cover a side × side board: the
// independent queen domination numbers, for every side the window offers.
//
// Sources (the published sequence OEIS A075324, which gathers them):
//  - sides 1 to 18: exhaustive searches, and the engine's own fewest-queens
//    search (queens-solve --min) finds the same;
//  - sides 19 to 24: a 2017 thesis;
//  - side 25: a 2001 paper;
//  - side 26: integer programming, 2022.
// A test holds the table against the engine for the sides it answers in seconds.
#pragma once

#include <array>
#include <cstddef>

// 0 when the side is out of 1..26.
inline int FewestCoveringQueens(int side) {
  constexpr std::array<int, 27> known = {0, 1, 1, 1, 3,  3,  4,  4,  5,  5,  5,  5,  7,  7,
                                         8, 9, 9, 9, 10, 11, 11, 11, 12, 13, 13, 13, 14};
  return side >= 1 && side < static_cast<int>(known.size()) ? known[static_cast<std::size_t>(side)] : 0;
}
