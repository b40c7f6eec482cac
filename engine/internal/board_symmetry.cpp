// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's symmetries as square tables, and its square orbits.
#include "engine/internal/board_symmetry.h"

#include <algorithm>

BoardSymmetry::BoardSymmetry(int side) : side_(side), images_(static_cast<size_t>(Count * side * side)) {
  const int last = side - 1;
  for (int sq = 0; sq < side * side; ++sq) {
    const int r = sq / side, c = sq % side;
    const int rows[Count] = {r, c, last - r, last - c, r, last - r, c, last - c};
    const int cols[Count] = {c, last - r, last - c, r, last - c, c, r, last - r};
    for (int g = 0; g < Count; ++g) images_[static_cast<size_t>(g * side * side + sq)] = rows[g] * side + cols[g];
  }
  std::vector<bool> seen(static_cast<size_t>(side * side));
  for (int sq = 0; sq < side * side; ++sq) {
    if (seen[static_cast<size_t>(sq)]) continue;
    std::vector<int> orbit;
    for (int g = 0; g < Count; ++g) orbit.push_back(image(g, sq));
    std::sort(orbit.begin(), orbit.end());
    orbit.erase(std::unique(orbit.begin(), orbit.end()), orbit.end());
    for (int s : orbit) seen[static_cast<size_t>(s)] = true;
    orbits_.push_back(std::move(orbit));
  }
  // Twice the squared distance from the centre, so that it stays whole.
  const auto distance = [last](int square, int n) {
    const int dr = 2 * (square / n) - last, dc = 2 * (square % n) - last;
    return dr * dr + dc * dc;
  };
  std::stable_sort(orbits_.begin(), orbits_.end(), [&](const auto& a, const auto& b) {
    return distance(a.front(), side_) < distance(b.front(), side_);
  });
}

int BoardSymmetry::stabilizerSize(const std::vector<int>& squares) const {
  std::vector<int> sorted = squares, moved(squares.size());
  std::sort(sorted.begin(), sorted.end());
  int fixed = 0;
  for (int g = 0; g < Count; ++g) {
    for (size_t i = 0; i < squares.size(); ++i) moved[i] = image(g, squares[i]);
    std::sort(moved.begin(), moved.end());
    if (moved == sorted) ++fixed;
  }
  return fixed;
}
