// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A deliberately plain board and search, written straight from the rules with
// no derived state: the fast core is checked against it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/cover_search.h"
#include "core/square_painter.h"
#include "core/square_state.h"

class ReferenceSearch {
 public:
  using State = CoverSearch::State;

  void setPainter(SquarePainter* p) { painter_ = p; }
  void restart(int limit) {
    squares = {};
    placed.clear();
    maxQueens = limit;
    searchState = State::Fresh;
    resumeAfter.reset();
  }
  void placeQueen(int col, int row) {
    if (placed.size() == 8) return;
    placed.push_back(Square::at(col, row));
    squares[col][row].hasQueen = true;
    paint(col, row);
    flipLines(col, row);
  }
  void removeQueen(int col, int row) {
    if (placed.empty()) return;
    placed.pop_back();
    squares[col][row].hasQueen = false;
    paint(col, row);
    flipLines(col, row);
  }
  // Each line is a walk of 8 positions from a start by a step; positions off
  // the board are skipped, and so is the queen's own square.
  void flipLines(int col, int row) {
    const int walks[4][5] = {{int(Line::Row), 0, row, 1, 0},
                             {int(Line::Column), col, 0, 0, 1},
                             {int(Line::Rising), col + row - 7, 7, 1, -1},
                             {int(Line::Falling), col - row, 0, 1, 1}};
    for (const auto& w : walks)
      for (int i = 0; i < 8; ++i) {
        const int c = w[1] + i * w[3], r = w[2] + i * w[4];
        if (c < 0 || c > 7 || r < 0 || r > 7 || (c == col && r == row)) continue;
        squares[c][r].lines = static_cast<uint8_t>(squares[c][r].lines ^ w[0]);
        paint(c, r);
      }
  }
  bool covered() const {
    int n = 0;
    for (const auto& column : squares)
      for (SquareState s : column) n += s.isCovered();
    return n == 64;
  }
  std::optional<Square> findFree(std::optional<Square> after) const {
    for (int i = after ? after->index() + 1 : 0; i < 64; ++i)
      if (squares[i % 8][i / 8].isFree()) return Square::fromIndex(i);
    return std::nullopt;
  }
  // The search, step by step as the rules give it; returns the steps taken.
  int runSlice() {
    std::optional<Square> at;
    if (searchState == State::Exhausted) return 0;
    if (searchState == State::Solved) at = placed.back();
    if (searchState == State::Paused) at = resumeAfter;
    for (int step = 1; step <= 99; ++step) {
      if (static_cast<int>(placed.size()) == maxQueens) removeQueen(at->column(), at->row());
      if (auto next = findFree(at)) {
        at = next;
        placeQueen(at->column(), at->row());
        if (covered()) {
          searchState = State::Solved;
          return step;
        }
      } else if (placed.empty()) {
        searchState = State::Exhausted;
        return step;
      } else {
        at = placed.back();
        removeQueen(at->column(), at->row());
      }
    }
    resumeAfter = at;
    searchState = State::Paused;
    return 99;
  }

  SquareState state(Square s) const { return squares[static_cast<size_t>(s.column())][static_cast<size_t>(s.row())]; }

  std::array<std::array<SquareState, 8>, 8> squares{};  // [column][row]
  std::vector<Square> placed;
  int maxQueens = 1;
  State searchState = State::Fresh;
  std::optional<Square> resumeAfter;

 private:
  void paint(int col, int row) {
    if (painter_) painter_->paintSquare(Square::at(col, row));
  }
  SquarePainter* painter_ = nullptr;
};
