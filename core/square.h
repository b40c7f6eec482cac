// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A square of the board, by its place in reading order.
#pragma once

#include <cstdint>
#include <optional>

inline constexpr int BoardSide = 8;
inline constexpr int SquareCount = BoardSide * BoardSide;

// Squares are numbered 0..63 in reading order: the top row left to right is
// 0..7, the bottom row 56..63. Columns and rows count from 0 at the left and
// the top; people see them counted from 1 (or as chess squares, "a8" top-left).
class Square {
 public:
  constexpr Square() = default;  // the top-left square

  // 0 <= column, row < 8.
  static constexpr Square at(int column, int row) { return Square(row * BoardSide + column); }
  // 0 <= index < 64.
  static constexpr Square fromIndex(int index) { return Square(index); }
  // The square at (column, row), or none when that lies off the board.
  static constexpr std::optional<Square> tryAt(int column, int row) {
    if (column < 0 || column >= BoardSide || row < 0 || row >= BoardSide) return std::nullopt;
    return at(column, row);
  }

  constexpr int index() const { return index_; }
  constexpr int column() const { return index_ % BoardSide; }
  constexpr int row() const { return index_ / BoardSide; }
  // This square's bit in a 64-bit board mask (bit i is square i).
  constexpr uint64_t bit() const { return uint64_t{1} << index_; }

  friend constexpr bool operator==(Square, Square) = default;
  friend constexpr auto operator<=>(Square, Square) = default;

 private:
  constexpr explicit Square(int index) : index_(static_cast<uint8_t>(index)) {}
  uint8_t index_ = 0;
};
