// The board model: 64 squares, the stack of placed queens, and the few
// operations that put a queen down, take it up and test the cover.
//
// The cells are the truth that painters read. Beside them the model keeps
// 64-bit masks of the queens and of each cover direction, derived from the
// cells and updated with them, so that the search can find a free square and
// test the cover without walking the board.
#pragma once

#include <array>
#include <cstdint>

#include "core/cell.h"
#include "core/cell_painter.h"
#include "core/search_state.h"

class Puzzle {
 public:
  static constexpr uint8_t MaxQueens = 8;

  // Every square changed from now on is handed to painter (nullptr: draw nothing).
  void SetPainter(CellPainter* painter) { painter_ = painter; }

  // Empties the board and the stack, takes spinnerPosition (1..8, clamped) as
  // targetQueens and sets searchState to stFresh. Draws nothing.
  void ClearBoard(uint8_t spinnerPosition);

  // Puts a queen on (col, row) and covers its four lines. Callers pass a free
  // square. Does nothing when 8 queens are already placed or the square is off the board.
  void PlaceQueen(uint8_t col, uint8_t row);

  // Takes the queen on (col, row) up and uncovers its lines; always clears the
  // top stack entry. Does nothing when no queen is counted or the square is off the board.
  void RemoveQueen(uint8_t col, uint8_t row);

  // Flips one direction bit in every other square of the four lines through (col, row).
  void ToggleLines(uint8_t col, uint8_t row);

  // True when all 64 squares hold a queen or are covered.
  bool BoardCovered() const { return coveredSquares() == ~uint64_t{0}; }

  // The squares that hold a queen or are covered, one bit each (SquareBit).
  uint64_t coveredSquares() const { return queens_ | directions_[0] | directions_[1] | directions_[2] | directions_[3]; }

  // 1 <= col, row <= 8.
  const Cell& cell(uint8_t col, uint8_t row) const { return board_[Index(col, row)]; }
  // Entry k of the placement stack, 1 <= k <= 8; (0,0) above queenCount.
  CellPos placedQueen(uint8_t k) const { return placedQueens_[k - 1]; }
  uint8_t queenCount() const { return queenCount_; }
  uint8_t targetQueens() const { return targetQueens_; }

  // Owned by the solver; the board model only resets it.
  SearchState searchState = stFresh;
  CellPos savedPos{};

 private:
  static int Index(int col, int row) { return (col - 1) * 8 + (row - 1); }  // column by column
  void Paint(uint8_t col, uint8_t row) {
    if (painter_ != nullptr) painter_->PaintCell(col, row);
  }

  alignas(16) std::array<Cell, 64> board_{};
  uint64_t queens_ = 0;                  // squares with hasQueen
  std::array<uint64_t, 4> directions_{};  // squares with CoverRow, CoverColumn, CoverRising, CoverFalling
  std::array<CellPos, MaxQueens> placedQueens_{};
  uint8_t queenCount_ = 0;
  uint8_t targetQueens_ = 1;
  CellPainter* painter_ = nullptr;
};
