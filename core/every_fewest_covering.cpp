// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/every_fewest_covering.h"

#include <algorithm>
#include <array>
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
      std::vector<Square> queens = position->queens;
      std::sort(queens.begin(), queens.end());
      coverings.push_back(std::move(queens));
    }
    at = end + 1;
  }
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
