// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/queen_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <algorithm>
#include <cstdint>

namespace {
// The colour as a 0x00BBGGRR value, blue in the high byte, as the picture's transparent colour is given.
int32_t BgrValue(QRgb c) { return (qBlue(c) << 16) | (qGreen(c) << 8) | qRed(c); }

// The drawing as black whose opacity is its darkness: its smoothed edge is
// kept as partial cover, and no white can mix into the figure when scaled.
QImage CoverOf(const QImage& drawing) {
  QImage cover = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < cover.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(cover.scanLine(y));
    for (int x = 0; x < cover.width(); ++x) line[x] = qRgba(0, 0, 0, 255 - qGray(line[x]));
  }
  return cover;
}

// Opaque black where at least half of a pixel is covered, fully transparent elsewhere:
// the board shows its own colours and black only.
QImage CutAtHalfCover(const QImage& cover) {
  QImage out = cover.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = qAlpha(line[x]) >= 128 ? qRgb(0, 0, 0) : 0;
  }
  return out;
}

// The figure moved by whole pixels so that its black pixels' bounds have
// their middle in the middle of the picture (within half a pixel).
QImage Centred(const QImage& sprite) {
  QRect figure;
  for (int y = 0; y < sprite.height(); ++y)
    for (int x = 0; x < sprite.width(); ++x)
      if (qAlpha(sprite.pixel(x, y)) != 0) figure |= QRect(x, y, 1, 1);
  if (figure.isEmpty()) return sprite;
  const int dx = (sprite.width() - figure.width()) / 2 - figure.left();
  const int dy = (sprite.height() - figure.height()) / 2 - figure.top();
  QImage out(sprite.size(), QImage::Format_ARGB32);
  out.fill(0);
  for (int y = figure.top(); y <= figure.bottom(); ++y)
    for (int x = figure.left(); x <= figure.right(); ++x) out.setPixel(x + dx, y + dy, sprite.pixel(x, y));
  return out;
}

// The queen's shape on the drawing's 50-unit grid (a unit is a pixel of the
// 50 x 50 picture; (0, 0) its top-left corner).
struct Ball {
  QPointF centre;
  qreal neckWidth;    // where the spike leaves the ball
  QPointF spikeFoot;  // where the spike meets the crown's band
  qreal footWidth;
};
constexpr qreal BallRadius = 3.5;
constexpr Ball Balls[] = {
    {{6.5, 14.5}, 2.5, {12.0, 25.0}, 6.0},  {{17.5, 9.5}, 2.5, {18.5, 24.0}, 7.0},
    {{25.5, 6.5}, 1.5, {25.5, 24.0}, 6.0},  {{33.5, 9.5}, 2.5, {32.5, 24.0}, 7.0},
    {{44.5, 14.5}, 2.5, {39.0, 25.0}, 6.0},
};
// The band under the spikes, narrowing downwards, and the base below a gap.
constexpr qreal BandTop = 24.0, BandTopLeft = 9.0, BandTopRight = 42.0;
constexpr qreal BandBottomLeft = 11.0, BandBottomRight = 40.0;
constexpr qreal BaseTop = 40.0, BaseBottom = 46.0, BaseLeft = 8.0, BaseRight = 43.0;
constexpr qreal Gap = 1.0;  // between band and base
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

QPainterPath QueenOutline(qreal least) {
  // The gap above the base stays open: the band ends higher when a unit is less than a pixel.
  const qreal bandBottom = BaseTop - std::max(Gap, least);
  QPainterPath crown;
  crown.addPolygon(QPolygonF({QPointF(BandTopLeft, BandTop), QPointF(BandTopRight, BandTop),
                              QPointF(BandBottomRight, bandBottom), QPointF(BandBottomLeft, bandBottom)}));
  for (const Ball& ball : Balls) {
    const qreal neck = std::max(ball.neckWidth, least) / 2, foot = std::max(ball.footWidth, least) / 2;
    crown.addPolygon(QPolygonF({QPointF(ball.centre.x() - neck, ball.centre.y()),
                                QPointF(ball.centre.x() + neck, ball.centre.y()),
                                QPointF(ball.spikeFoot.x() + foot, BandTop + 1), QPointF(ball.spikeFoot.x() - foot, BandTop + 1)}));
    const qreal radius = std::max(BallRadius, 0.9 * least);
    crown.addEllipse(ball.centre, radius, radius);
  }
  crown.setFillRule(Qt::WindingFill);
  QPainterPath base;
  const qreal round = 2.0;
  base.addRoundedRect(QRectF(QPointF(BaseLeft, BaseTop), QPointF(BaseRight, BaseBottom)), round, round);
  return crown.simplified().united(base);
}

QImage PlainQueenSilhouette(int side) {
  QImage cover(side, side, QImage::Format_ARGB32_Premultiplied);
  cover.fill(Qt::transparent);
  const qreal unit = side / 50.0;  // device pixels per unit
  QPainter painter(&cover);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(unit, unit);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  // Every part at least 1.3 pixels wide, so that half of some pixel is always covered.
  painter.drawPath(QueenOutline(1.3 / unit));
  painter.end();
  return CutAtHalfCover(cover);
}

QImage QueenSprite(const QImage& picture, const QImage& largePicture, qreal ratio, int logicalSize) {
  if (logicalSize <= 0) logicalSize = picture.width();
  const int side = std::max(1, qRound(logicalSize * ratio));
  if (side == picture.width()) {
    QImage source = picture;
    PrepareQueenPicture(source);
    return TransparentByBottomLeft(source);
  }
  // The large drawing sits a pixel low; it is moved up into the middle.
  if (!largePicture.isNull() && side == largePicture.width()) {
    QImage source = largePicture;
    PrepareQueenPicture(source);
    return Centred(TransparentByBottomLeft(source));
  }
  if (side < DetailedQueenLeast) return Centred(PlainQueenSilhouette(side));
  const QImage& from = largePicture.isNull() ? picture : largePicture;
  return Centred(CutAtHalfCover(CoverOf(from).scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
