// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/every_fewest_covering.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "core/position_text.h"

namespace {

std::vector<std::vector<Square>> Read(int side) {
  std::vector<std::vector<Square>> coverings;
  const std::string_view text = EveryFewestCoveringText(side);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const auto read = ReadPositionText(text.substr(at, end - at), side);
    if (const auto* position = std::get_if<BoardPosition>(&read)) {
      // The line's covering under each of the board's rotations and reflections.
      const int last = side - 1;
      for (int symmetry = 0; symmetry < 8; ++symmetry) {
        std::vector<Square> image;
        for (Square queen : position->queens) {
          int column = queen.column(), row = queen.row();
          if (symmetry & 1) column = last - column;
          if (symmetry & 2) row = last - row;
          if (symmetry & 4) std::swap(column, row);
          image.push_back(Square::at(column, row, side));
        }
        std::sort(image.begin(), image.end());
        coverings.push_back(std::move(image));
      }
    }
    at = end + 1;
  }
  // A covering that some symmetry leaves as it is came more than once.
  std::sort(coverings.begin(), coverings.end());
  coverings.erase(std::unique(coverings.begin(), coverings.end()), coverings.end());
  return coverings;
}

}  // namespace

const std::vector<std::vector<Square>>& EveryFewestCovering(int side) {
  static const auto bySide = [] {
    std::array<std::vector<std::vector<Square>>, MaxSide + 1> all;
    for (int listed = MinSide; listed <= MaxSide; ++listed) all[static_cast<std::size_t>(listed)] = Read(listed);
    return all;
  }();
  return bySide[static_cast<std::size_t>(std::clamp(side, 0, MaxSide))];
}
