// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/line_masks.h"

#include <cstddef>
#include <mutex>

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

}  // namespace

const LineMasks& LineMasksFor(int side) {
  // Each side's table is built the first time a board of that side asks for
  // it: a run on one board (a count, the window's start) builds one table,
  // not twenty-six.
  static std::array<std::once_flag, MaxSide + 1> built;
  static std::array<LineMasks, MaxSide + 1> bySide;
  const auto at = static_cast<std::size_t>(side);
  std::call_once(built[at], [&] { bySide[at] = Build(side); });
  return bySide[at];
}
