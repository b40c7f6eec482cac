// For each square, the other squares of its four lines: in redraw order for
// the painter, and as ready-made masks for the fast bookkeeping.
#pragma once

#include <array>
#include <cstdint>

// Bit of square (col, row) in a 64-bit board mask, in reading order: row 1
// left to right is bits 0..7, row 8 is bits 56..63.
constexpr uint64_t SquareBit(int col, int row) { return uint64_t{1} << ((row - 1) * 8 + (col - 1)); }

struct LineSquare {
  uint8_t col, row;
  uint8_t bit;    // the CoverBit this line flips there
  uint8_t index;  // the square's place in Puzzle's column-by-column storage
};

struct SquareLines {
  uint8_t count = 0;                     // 21 to 27
  std::array<LineSquare, 27> squares{};  // row, column, rising, falling walks in order
  std::array<uint64_t, 4> directionMasks{};  // the squares of each line, by direction
  std::array<uint8_t, 128> cellXor{};        // each square's coverBits byte flipped by its line's bit
};

// Indexed like Puzzle's storage: (col - 1) * 8 + (row - 1).
extern const std::array<SquareLines, 64> kSquareLines;

// 1 <= col, row <= 8.
inline const SquareLines& LinesThrough(uint8_t col, uint8_t row) { return kSquareLines[(col - 1) * 8 + (row - 1)]; }
