// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a screen reader is told of the board's squares: the name of each
// square that changed (the name says its state), once per change, held back
// while a search runs, and the cursor's square as the reader's focus.
#pragma once

#include <QWidget>
#include <array>
#include <bitset>

#include "core/board.h"

class BoardReaderNews {
 public:
  // board: the squares; widget: the board's widget, whose accessible
  // interface has one child per square.
  BoardReaderNews(const Board& board, QWidget* widget) : board_(board), widget_(widget) {}

  // square changed: told at once, or when held, at release(). Only while a
  // reader listens (QAccessible::isActive()).
  void squareChanged(Square square);
  // Every square changed (the board was emptied).
  void everySquareChanged();
  // While held, the squares' news is gathered, once per square, until
  // release() sends it and ends the hold. A search holds it from start to
  // end: a reader hears of its progress from the status line, and of the
  // board once it stops; its thousands of steps would otherwise flood the
  // accessibility bus and keep readers behind.
  void hold() { held_ = true; }
  void release();
  // The board got another side: its squares are new ones to a reader.
  void boardReshaped();
  // The cursor's square becomes the reader's focus (told first when it
  // changed unheard).
  void focusOn(Square cursor);

 private:
  // Tells a reader of the square's name, when it differs from what it was told last.
  void tell(Square square);

  const Board& board_;
  QWidget* widget_;
  std::bitset<MaxSquareCount> untold_;  // changed squares a reader has not heard of yet
  bool held_ = false;
  std::array<SquareState, MaxSquareCount> told_{};  // what a reader was told last, by square
};
