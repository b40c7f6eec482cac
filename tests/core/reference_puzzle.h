// A deliberately plain board model and search, written straight from the
// rules with no derived state: the fast core is checked against it.
#pragma once

#include <array>
#include <vector>

#include "core/cell.h"
#include "core/cell_painter.h"
#include "core/search_state.h"

// Keeps an 8 by 8 board addressed from 1 and runs a backtracking search over it in slices.
// PlaceQueen and RemoveQueen both go through ToggleLines, and placedQueens serves SearchSlice as a
// stack for stepping back. Between slices the position lives in savedPos or, after a solution, in
// the last placed queen.
class ReferencePuzzle {
 public:
  void SetPainter(CellPainter* p) { painter_ = p; }
  void ClearBoard(uint8_t target) {
    *this = ReferencePuzzle{painter_};
    // Must follow the assignment above, which puts every field except the painter back to its
    // default.
    targetQueens = target;
  }
  void PlaceQueen(uint8_t col, uint8_t row) {
    if (queenCount == 8 || !OnBoard(col, row)) return;
    ++queenCount;
    cell(col, row).hasQueen = 1;
    Paint(col, row);
    ToggleLines(col, row);
    placedQueens[queenCount - 1] = {col, row};
  }
  void RemoveQueen(uint8_t col, uint8_t row) {
    if (queenCount == 0 || !OnBoard(col, row)) return;
    cell(col, row).hasQueen = 0;
    Paint(col, row);
    ToggleLines(col, row);
    placedQueens[queenCount - 1] = {};
    --queenCount;
  }
  void ToggleLines(int col, int row) {
    // Each walk holds a cover bit, a start column and row, and a step. For a queen at (3, 2) the
    // rising walk starts at (-3, 8) and reaches the board at (1, 4).
    const int walks[4][5] = {{CoverRow, 1, row, 1, 0},
                             {CoverColumn, col, 1, 0, 1},
                             {CoverRising, col + row - 8, 8, 1, -1},
                             {CoverFalling, col - row + 1, 1, 1, 1}};
    for (const auto& w : walks)
      for (int i = 0; i < 8; ++i) {
        const int c = w[1] + i * w[3], r = w[2] + i * w[4];
        if (!OnBoard(c, r) || (c == col && r == row)) continue;
        // XOR lets the same walk add and remove a line, but two queens sharing a line would cancel
        // its bit.
        cell(c, r).coverBits ^= w[0];
        Paint(c, r);
      }
  }
  bool BoardCovered() const {
    int n = 0;
    for (const auto& column : cells)
      for (Cell c : column) n += c.covered();
    return n == 64;
  }
  bool FindFreeCell(CellPos& pos) const {
    // Starts just past pos in reading order: column 3, row 2 gives index 11, which is column 4,
    // row 2. Column 0 means from the first square.
    const int start = pos.col == 0 ? 0 : (pos.row - 1) * 8 + pos.col;
    for (int i = start; i < 64; ++i)
      if (cells[i % 8][i / 8].free()) {
        pos = {uint8_t(i % 8 + 1), uint8_t(i / 8 + 1)};
        return true;
      }
    return false;
  }
  // The search, step by step as the rules give it; returns the steps taken.
  int SearchSlice() {
    CellPos pos;
    if (searchState == stExhausted) return 0;
    if (searchState == stSolved) pos = placedQueens[queenCount - 1];
    if (searchState == stPaused) pos = savedPos;
    for (int step = 1; step <= 99; ++step) {
      // With no queens left to add, the last one moves on: it is lifted here and the scan resumes
      // after its square within the same step.
      if (queenCount == targetQueens) RemoveQueen(pos.col, pos.row);
      if (FindFreeCell(pos)) {
        PlaceQueen(pos.col, pos.row);
        if (BoardCovered()) {
          searchState = stSolved;
          return step;
        }
      } else if (queenCount == 0) {
        searchState = stExhausted;
        return step;
      } else {
        // Backtracking leaves pos on the lifted queen's square, so the next step tries only later
        // squares.
        pos = placedQueens[queenCount - 1];
        RemoveQueen(pos.col, pos.row);
      }
    }
    savedPos = pos;
    searchState = stPaused;
    return 99;
  }

  Cell& cell(int col, int row) { return cells[col - 1][row - 1]; }
  const Cell& cell(int col, int row) const { return cells[col - 1][row - 1]; }

  std::array<std::array<Cell, 8>, 8> cells{};
  std::array<CellPos, 8> placedQueens{};
  uint8_t queenCount = 0;
  uint8_t targetQueens = 1;
  SearchState searchState = stFresh;
  CellPos savedPos{};

 private:
  explicit ReferencePuzzle(CellPainter* p) : painter_(p) {}
  void Paint(int col, int row) {
    if (painter_) painter_->PaintCell(uint8_t(col), uint8_t(row));
  }
  CellPainter* painter_ = nullptr;

 public:
  ReferencePuzzle() = default;
};
