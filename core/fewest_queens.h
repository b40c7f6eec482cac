// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The fewest queens, no two on one line, that cover a side × side board, where
// it is known: the engine's fewest-queens search (queens-solve --min) up to
// 18 × 18, the same as the published sequence of independent queen
// domination numbers (OEIS A075324).
#pragma once

#include <array>
#include <cstddef>

// 0 where the number is not known (sides past 18) or the side is out of 1..26.
inline int FewestCoveringQueens(int side) {
  constexpr std::array<int, 19> known = {0, 1, 1, 1, 3, 3, 4, 4, 5, 5, 5, 5, 7, 7, 8, 9, 9, 9, 10};
  return side >= 1 && side < static_cast<int>(known.size()) ? known[static_cast<std::size_t>(side)] : 0;
}
