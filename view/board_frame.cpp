// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/board_frame.h"

#include "view/board_colors.h"

void DrawBoardFrame(QPainter& painter, const QRect& box, int width) {
  const QColor black = QColor::fromRgb(BoardColors::frame);
  for (int i = 0; i < width; ++i) {
    // Inclusive corners; filled one-pixel strips, so no pen rule moves a pixel.
    const QRect r(QPoint(box.left() - width + i, box.top() - width + i),
                  QPoint(box.left() + box.width() + width - 1 - i, box.top() + box.height() + width - 1 - i));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), black);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), black);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), black);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), black);
  }
}
