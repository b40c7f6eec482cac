// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/board_frame.h"

#include "view/board_colors.h"

void DrawBoardFrame(QPainter& painter, const QRect& box) {
  const QColor black = QColor::fromRgb(BoardColors::frame);
  for (int i = 0; i < 2; ++i) {
    // Inclusive corners; filled one-pixel strips, so no pen rule moves a pixel.
    const QRect r(QPoint(box.left() - 2 + i, box.top() - 2 + i),
                  QPoint(box.left() + box.width() + 1 - i, box.top() + box.height() + 1 - i));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), black);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), black);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), black);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), black);
  }
}
