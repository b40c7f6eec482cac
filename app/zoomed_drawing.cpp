// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_drawing.h"

#include <QImage>
#include <QPaintDevice>
#include <cmath>

void DrawZoomed(QPainter* painter, const QRect& rect, qreal zoom,
                const std::function<void(QPainter* painter, const QRect& rect)>& draw) {
  if (std::abs(zoom - 1.0) < 1e-9 || rect.isEmpty()) {
    draw(painter, rect);
    return;
  }
  const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
  QImage picture((QSizeF(rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  picture.setDevicePixelRatio(ratio * zoom);
  {
    QPainter zoomed(&picture);
    zoomed.setFont(painter->font());
    draw(&zoomed, QRect(QPoint(0, 0), (QSizeF(rect.size()) / zoom).toSize()));
  }
  painter->drawImage(QRectF(rect), picture, QRectF(picture.rect()));
}
