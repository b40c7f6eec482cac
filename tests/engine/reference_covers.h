// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A deliberately plain covering search for small boards: every set of
// non-attacking queens, square by square, kept when it covers the board.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/internal/board_symmetry.h"
#include "notation/board_notation.h"

struct ReferenceCovers {
  int side;
  std::vector<std::vector<int>> coverings;  // each sorted; squares row * side + column

  explicit ReferenceCovers(int n) : side(n) {
    std::vector<int> queens;
    Walk(0, queens);
  }

  static bool Attack(int a, int b, int n) {
    return notation::OnSameLine(a % n, a / n, b % n, b / n);
  }

  std::vector<uint64_t> bySize() const {
    std::vector<uint64_t> counts(static_cast<size_t>(side + 1));
    for (const auto& c : coverings) ++counts[c.size()];
    return counts;
  }

  // Classes of coverings that a rotation or reflection maps onto each other.
  std::vector<uint64_t> distinctBySize() const {
    const BoardSymmetry symmetry(side);
    std::vector<std::vector<int>> firsts;
    for (const auto& c : coverings) {
      std::vector<int> least = c;
      for (int g = 1; g < BoardSymmetry::Count; ++g) {
        std::vector<int> image;
        for (int s : c) image.push_back(symmetry.image(g, s));
        std::sort(image.begin(), image.end());
        least = std::min(least, image);
      }
      firsts.push_back(least);
    }
    std::sort(firsts.begin(), firsts.end());
    firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    std::vector<uint64_t> counts(static_cast<size_t>(side + 1));
    for (const auto& c : firsts) ++counts[c.size()];
    return counts;
  }

 private:
  void Walk(int square, std::vector<int>& queens) {
    if (square == side * side) {
      for (int s = 0; s < side * side; ++s)
        if (std::none_of(queens.begin(), queens.end(), [&](int q) { return q == s || Attack(q, s, side); })) return;
      coverings.push_back(queens);
      return;
    }
    Walk(square + 1, queens);
    if (std::none_of(queens.begin(), queens.end(), [&](int q) { return Attack(q, square, side); })) {
      queens.push_back(square);
      Walk(square + 1, queens);
      queens.pop_back();
    }
  }
};
