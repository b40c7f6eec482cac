// What must hold of the puzzle state whatever the user does, checked after
// every action by the random-play test and the fuzzer.
#pragma once

#include <string>

#include "core/square_lines.h"
#include "core/puzzle.h"

// What holds however the core is called, even against its contract: values
// in range, the count within 0..8, the stack clear above it, and the masks in
// step with the cells. An empty string when it all holds.
inline std::string CheckStructure(const Puzzle& p) {
  uint64_t covered = 0;
  for (uint8_t r = 1; r <= 8; ++r)
    for (uint8_t c = 1; c <= 8; ++c) {
      const Cell cell = p.cell(c, r);
      if (cell.hasQueen > 1 || cell.coverBits > 15) return "a cell holds a value it cannot have";
      if (cell.covered()) covered |= SquareBit(c, r);
    }
  if (p.queenCount() > 8) return "queenCount above 8";
  if (p.coveredSquares() != covered) return "the covered-squares mask does not match the cells";
  for (uint8_t k = p.queenCount() + 1; k <= 8; ++k)
    if (!(p.placedQueen(k) == CellPos{})) return "a stack entry above queenCount is not (0,0)";
  return {};
}

// An empty string when everything holds, else what broke. searching: a search
// is in progress (paused or solved), so its stack must list the queens on the
// board in the order it placed them, which is reading order.
inline std::string CheckInvariants(const Puzzle& p, bool searching) {
  if (std::string broken = CheckStructure(p); !broken.empty()) return broken;
  Puzzle rebuilt;
  rebuilt.ClearBoard(8);
  int queens = 0;
  for (uint8_t r = 1; r <= 8; ++r)
    for (uint8_t c = 1; c <= 8; ++c)
      if (p.cell(c, r).hasQueen) {
        ++queens;
        if (p.cell(c, r).coverBits != 0) return "a queen stands on a covered square";
        rebuilt.PlaceQueen(c, r);
      }
  if (p.queenCount() != queens) return "queenCount " + std::to_string(p.queenCount()) + " but " + std::to_string(queens) + " queens on the board";
  for (uint8_t r = 1; r <= 8; ++r)
    for (uint8_t c = 1; c <= 8; ++c)
      if (p.cell(c, r).coverBits != rebuilt.cell(c, r).coverBits)
        return "coverBits of (" + std::to_string(c) + "," + std::to_string(r) + ") do not match the queens";
  if (searching) {
    int last = -1;
    for (uint8_t k = 1; k <= p.queenCount(); ++k) {
      const CellPos q = p.placedQueen(k);
      if (!OnBoard(q.col, q.row) || !p.cell(q.col, q.row).hasQueen) return "the stack names a square without a queen";
      const int index = (q.row - 1) * 8 + (q.col - 1);
      if (index <= last) return "the stack is not in the order the search places queens";
      last = index;
    }
  }
  return {};
}
