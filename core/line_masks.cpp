// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/line_masks.h"

#include <cstddef>

namespace {

LineMasks Build(int side) {
  LineMasks masks;
  masks.lines[0].resize(static_cast<std::size_t>(side));
  masks.lines[1].resize(static_cast<std::size_t>(side));
  masks.lines[2].resize(static_cast<std::size_t>(2 * side - 1));
  masks.lines[3].resize(static_cast<std::size_t>(2 * side - 1));
  masks.linesOfSquare.resize(static_cast<std::size_t>(side * side));
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const int index = row * side + column;
      const uint64_t bit = uint64_t{1} << (index % 64);
      const auto word = static_cast<std::size_t>(index / 64);
      const int lineOf[4] = {row, column, column + row, column - row + side - 1};
      for (std::size_t d = 0; d < 4; ++d) {
        masks.lines[d][static_cast<std::size_t>(lineOf[d])][word] |= bit;
        masks.linesOfSquare[static_cast<std::size_t>(index)][d] = static_cast<uint8_t>(lineOf[d]);
      }
    }
  }
  return masks;
}

struct AllSides {
  std::array<LineMasks, MaxSide + 1> bySide;
  AllSides() {
    for (int side = MinSide; side <= MaxSide; ++side) bySide[static_cast<std::size_t>(side)] = Build(side);
  }
};

}  // namespace

const LineMasks& LineMasksFor(int side) {
  static const AllSides all;
  return all.bySide[static_cast<std::size_t>(side)];
}
