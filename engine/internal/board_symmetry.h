// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The eight rotations and reflections of an n×n board, and the squares grouped
// into the orbits those symmetries move them through.
#pragma once

#include <cstddef>
#include <vector>

// Squares are numbered row * side + column, row 0 being the bottom rank.
class BoardSymmetry {
 public:
  static constexpr int Count = 8;  // the identity is symmetry 0

  explicit BoardSymmetry(int side);

  int side() const { return side_; }
  // Where symmetry g (0..7) moves square.
  int image(int g, int square) const { return images_[static_cast<size_t>(g * side_ * side_ + square)]; }
  // The orbits, each sorted, ordered from the board's centre outwards; every
  // square is in exactly one.
  const std::vector<std::vector<int>>& orbits() const { return orbits_; }
  // How many of the eight symmetries leave the set of squares as it is (1 to 8).
  int stabilizerSize(const std::vector<int>& squares) const;

 private:
  int side_;
  std::vector<int> images_;
  std::vector<std::vector<int>> orbits_;
};
