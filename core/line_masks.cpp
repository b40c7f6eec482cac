// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/line_masks.h"

#include <cstddef>

namespace {

LineMasks Build(int side) {
  LineMasks masks;
  for (const notation::LineKind kind : notation::LineKinds)
    masks.lines[static_cast<std::size_t>(kind)].resize(static_cast<std::size_t>(notation::LineCount(kind, side)));
  masks.linesOfSquare.resize(static_cast<std::size_t>(side * side));
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      const int index = row * side + column;
      const uint64_t bit = uint64_t{1} << (index % 64);
      const auto word = static_cast<std::size_t>(index / 64);
      for (const notation::LineKind kind : notation::LineKinds) {
        const auto d = static_cast<std::size_t>(kind);
        const int line = notation::LineNumber(kind, column, row, side);
        masks.lines[d][static_cast<std::size_t>(line)][word] |= bit;
        masks.linesOfSquare[static_cast<std::size_t>(index)][d] = static_cast<uint8_t>(line);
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
