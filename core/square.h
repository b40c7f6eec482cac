// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A square of a board of any side from 1 to 26, by its place in reading order.
#pragma once

#include <cstdint>
#include <optional>

#include "notation/board_geometry.h"

// The board the window starts with, and the sides it offers.
using notation::ClassicSide;
using notation::MaxSide;
using notation::MinSide;
using notation::MostLines;
using notation::SquareWordsFor;
inline constexpr int ClassicSquareCount = ClassicSide * ClassicSide;
inline constexpr int MaxSquareCount = MaxSide * MaxSide;

// Squares are numbered 0..side²-1 in reading order: the top row left to
// right is 0..side-1. Columns and rows count from 0 at the left and the top;
// people see them counted from 1 (or as chess squares, "a8" top-left on 8×8).
// A square knows the side of its board, so that it can name its column and row.
class Square {
 public:
  constexpr Square() = default;  // the top-left square of an 8×8 board

  // 0 <= column, row < side.
  static constexpr Square at(int column, int row, int side = ClassicSide) { return Square(row * side + column, side); }
  // 0 <= index < side².
  static constexpr Square fromIndex(int index, int side = ClassicSide) { return Square(index, side); }
  // The square at (column, row), or none when that lies off the board.
  static constexpr std::optional<Square> tryAt(int column, int row, int side = ClassicSide) {
    if (column < 0 || column >= side || row < 0 || row >= side) return std::nullopt;
    return at(column, row, side);
  }

  constexpr int index() const { return index_; }
  constexpr int side() const { return side_; }
  constexpr int column() const { return index_ % side_; }
  constexpr int row() const { return index_ / side_; }

  friend constexpr bool operator==(Square, Square) = default;
  friend constexpr auto operator<=>(Square, Square) = default;

 private:
  constexpr Square(int index, int side) : index_(static_cast<uint16_t>(index)), side_(static_cast<uint8_t>(side)) {}
  uint16_t index_ = 0;
  uint8_t side_ = ClassicSide;
};
