// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/busy_mark.h"

#include <QPen>
#include <algorithm>

void DrawBusyMark(QPainter& painter, const QRectF& box, int phase, const QColor& color) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal width = std::max<qreal>(1.0, box.height() / 6);
  painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  const QRectF ring = box.adjusted(width / 2, width / 2, -width / 2, -width / 2);
  // In sixteenths of a degree, counter-clockwise from three o'clock: turned clockwise as phases pass.
  painter.drawArc(ring, -(phase % 8) * 45 * 16, 270 * 16);
  painter.restore();
}
