// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/queen_picture.h"

#include <algorithm>
#include <cstdint>

namespace {
// The colour as the 0x00BBGGRR value the preparation rule is stated in.
int32_t BgrValue(QRgb c) { return (qBlue(c) << 16) | (qGreen(c) << 8) | qRed(c); }
}  // namespace

void PrepareQueenPicture(QImage& picture) {
  picture = picture.convertToFormat(QImage::Format_RGB32);
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 0; y < picture.height(); ++y)
      if (BgrValue(picture.pixel(x, y)) > 250) picture.setPixel(x, y, qRgb(255, 0, 0));
}

QImage TransparentByBottomLeft(const QImage& picture) {
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  if (out.isNull()) return out;
  const QRgb key = out.pixel(0, out.height() - 1);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return out;
}

QImage QueenSprite(const QImage& picture, const QImage& largePicture, qreal ratio, int logicalSize) {
  if (logicalSize <= 0) logicalSize = picture.width();
  const int side = std::max(1, qRound(logicalSize * ratio));
  QImage source = picture;
  if (side != picture.width()) {
    const QImage& from = largePicture.isNull() ? picture : largePicture;
    source = from.width() == side
                 ? from
                 : from.convertToFormat(QImage::Format_RGB32).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  PrepareQueenPicture(source);
  return TransparentByBottomLeft(source);
}
