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
  {
    QPainter zoomed(&picture);
    zoomed.setFont(painter->font());
    // The zoom as a transform with a shear too small to move a pixel. Under
    // a plain scale, the style would draw its parts into caches made at the
    // application's pixel ratio and blow them up (blocky corners); under
    // any other transform it draws every line afresh.
    const qreal scale = ratio * zoom;
    zoomed.setTransform(QTransform(scale, 1e-9, 1e-9, scale, 0, 0));
    draw(&zoomed, QRect(QPoint(0, 0), (QSizeF(rect.size()) / zoom).toSize()));
  }
  painter->drawImage(QRectF(rect), picture, QRectF(picture.rect()));
}

QFontMetrics FontMetricsAtZoom(const QFont& font, qreal dpi, qreal zoom) {
  QImage dots(1, 1, QImage::Format_ARGB32_Premultiplied);
  const int dotsPerMeter = qRound(dpi * zoom / 0.0254);
  dots.setDotsPerMeterX(dotsPerMeter);
  dots.setDotsPerMeterY(dotsPerMeter);
  return QFontMetrics(font, &dots);
}
