// One square of the board, its position, and the directions it can be covered along.
#pragma once

#include <cstdint>

// A square as (column, row), both 1..8; column 1 is the left edge, row 1 the top.
// (0,0) names no square at all.
struct CellPos {
  uint8_t col = 0;
  uint8_t row = 0;
  friend bool operator==(CellPos, CellPos) = default;
};

// Bits of Cell::coverBits: the directions along which another queen covers a square.
enum CoverBit : uint8_t {
  CoverRow = 1,      // along its row (drawn horizontal)
  CoverColumn = 2,   // along its column (drawn vertical)
  CoverRising = 4,   // along the diagonal where column + row is constant
  CoverFalling = 8,  // along the diagonal where column - row is constant
};

struct Cell {
  uint8_t hasQueen = 0;   // 1 when a queen stands here
  uint8_t coverBits = 0;  // CoverBit set; a queen's own square stays 0

  bool covered() const { return hasQueen != 0 || coverBits != 0; }
  bool free() const { return !covered(); }
  friend bool operator==(Cell, Cell) = default;
};

constexpr bool OnBoard(int col, int row) { return col >= 1 && col <= 8 && row >= 1 && row <= 8; }

// The line tables flip coverBits as the second byte of each two-byte Cell.
static_assert(sizeof(Cell) == 2 && alignof(Cell) == 1);
