// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What stands on a square: a queen or not, and the lines along which other
// queens cover it.
#pragma once

#include <cstdint>

#include "notation/board_geometry.h"

// The four kinds of line through a square (notation::LineKind), each as a
// bit of SquareState::lines.
enum class Line : uint8_t {
  Row = 1U << static_cast<int>(notation::LineKind::Row),          // drawn horizontal
  Column = 1U << static_cast<int>(notation::LineKind::Column),    // drawn vertical
  Rising = 1U << static_cast<int>(notation::LineKind::Rising),    // lower left to upper right
  Falling = 1U << static_cast<int>(notation::LineKind::Falling),  // upper left to lower right
};

// The bits of the given lines together: LineBits(Line::Row, Line::Column) == 3.
template <class... Lines>
constexpr uint8_t LineBits(Lines... lines) {
  return static_cast<uint8_t>((0 | ... | static_cast<uint8_t>(lines)));
}

struct SquareState {
  bool hasQueen = false;
  uint8_t lines = 0;  // LineBits of the lines along which another queen covers it; 0 under a queen

  constexpr bool coveredAlong(Line line) const { return (lines & static_cast<uint8_t>(line)) != 0; }
  // Holds a queen or lies on another queen's line.
  constexpr bool isCovered() const { return hasQueen || lines != 0; }
  constexpr bool isFree() const { return !isCovered(); }
  friend constexpr bool operator==(SquareState, SquareState) = default;
};
