// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The hint's mark: a ring drawn over one square of the board, green where a
// queen is to go down, red round a queen to take up. It lets the mouse
// through to the board.
#pragma once

#include <QWidget>
#include <optional>

#include "core/square.h"

class BoardView;

class HintMark : public QWidget {
 public:
  explicit HintMark(BoardView* board);

  // Marks square (none: hides the mark); takeUp: a queen to take up.
  void mark(std::optional<Square> square, bool takeUp);
  // The board was drawn at another size: the mark follows its square.
  void follow();
  std::optional<Square> square() const { return square_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BoardView* board_;
  std::optional<Square> square_;
  bool takeUp_ = false;
};
