// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/queen_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace {
// The colour as a 0x00BBGGRR value, blue in the high byte, as the picture's transparent colour is given.
int32_t BgrValue(QRgb c) { return (qBlue(c) << 16) | (qGreen(c) << 8) | qRed(c); }

// The figure moved by whole pixels so that its drawn pixels' bounds have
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

// crown (its parts overlapping) and base as one outline. The union turns
// curves into straight pieces a fixed length apart: worked out 16 times as
// large, the balls stay round on the largest squares.
QPainterPath United(const QPainterPath& crown, const QPainterPath& base) {
  const QTransform up = QTransform::fromScale(16, 16), down = QTransform::fromScale(1.0 / 16, 1.0 / 16);
  return down.map(up.map(crown).simplified().united(up.map(base)));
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

QPainterPath QueenOutline(qreal leastGap) {
  const qreal gap = std::max(Gap, leastGap);
  QPainterPath crown;
  crown.addPolygon(QPolygonF({QPointF(BandTopLeft, BandTop), QPointF(BandTopRight, BandTop),
                              QPointF(BandBottomRight, BaseTop - gap), QPointF(BandBottomLeft, BaseTop - gap)}));
  for (const Ball& ball : Balls) {
    const qreal neck = ball.neckWidth / 2, foot = ball.footWidth / 2;
    crown.addPolygon(QPolygonF({QPointF(ball.centre.x() - neck, ball.centre.y()),
                                QPointF(ball.centre.x() + neck, ball.centre.y()),
                                QPointF(ball.spikeFoot.x() + foot, BandTop + 1), QPointF(ball.spikeFoot.x() - foot, BandTop + 1)}));
    crown.addEllipse(ball.centre, BallRadius, BallRadius);
  }
  crown.setFillRule(Qt::WindingFill);
  QPainterPath base;
  const qreal round = 2.0;
  base.addRoundedRect(QRectF(QPointF(BaseLeft, BaseTop), QPointF(BaseRight, BaseBottom)), round, round);
  return United(crown, base);
}

QPainterPath PlainQueenOutline(int side) {
  const qreal s = side;
  // Straight edges on whole pixels; each part a pixel or more, the gap above the base too.
  const auto whole = [](qreal v) { return static_cast<qreal>(qRound(v)); };
  const qreal baseTop = whole(0.74 * s), baseBottom = std::max(baseTop + 2, whole(0.88 * s));
  const qreal bandTop = whole(0.48 * s), bandBottom = baseTop - std::max<qreal>(1, whole(0.05 * s));
  const qreal baseInset = whole(0.17 * s), bandTopInset = whole(0.2 * s), bandBottomInset = whole(0.27 * s);
  const bool five = side >= PlainQueenFiveBalls;
  const qreal radius = std::max(1.0, (five ? 0.07 : 0.11) * s);
  const qreal middleY = 0.06 * s + radius;
  struct PlainBall {
    qreal x, y;
  };
  std::vector<PlainBall> balls;
  if (five)
    balls = {{0.14, 0.12}, {0.32, 0.045}, {0.5, 0}, {0.68, 0.045}, {0.86, 0.12}};
  else
    balls = {{0.18, 0.1}, {0.5, 0}, {0.82, 0.1}};
  QPainterPath crown;
  crown.setFillRule(Qt::WindingFill);
  crown.addPolygon(QPolygonF({QPointF(bandTopInset, bandTop), QPointF(s - bandTopInset, bandTop),
                              QPointF(s - bandBottomInset, bandBottom), QPointF(bandBottomInset, bandBottom)}));
  const qreal footHalf = 0.05 * s + 0.5;
  for (const PlainBall& ball : balls) {
    const QPointF centre(ball.x * s, middleY + ball.y * s);
    const qreal foot = s / 2 + (centre.x() - s / 2) * 0.75;
    const qreal neck = std::max(0.5, 0.4 * radius);
    crown.addPolygon(QPolygonF({QPointF(centre.x() - neck, centre.y()), QPointF(centre.x() + neck, centre.y()),
                                QPointF(foot + footHalf, bandTop + 0.5), QPointF(foot - footHalf, bandTop + 0.5)}));
    crown.addEllipse(centre, radius, radius);
  }
  QPainterPath base;
  base.addRoundedRect(QRectF(QPointF(baseInset, baseTop), QPointF(s - baseInset, baseBottom)), 0.5, 0.5);
  return United(crown, base);
}

QImage DrawnQueen(const QPainterPath& outline, qreal scale, int side) {
  QImage cover(side, side, QImage::Format_ARGB32_Premultiplied);
  cover.fill(Qt::transparent);
  const QRectF bounds = outline.boundingRect();
  const qreal dx = side / 2.0 - bounds.center().x() * scale;
  const qreal dy = std::round(side / 2.0 - bounds.center().y() * scale);
  QPainter painter(&cover);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(dx, dy);
  painter.scale(scale, scale);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPath(outline);
  painter.end();
  return cover.convertToFormat(QImage::Format_ARGB32);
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
  // A board changes size or zoom again and again: each size is drawn once.
  static std::map<int, QImage> drawn;
  if (const auto it = drawn.find(side); it != drawn.end()) return it->second;
  const QImage queen = side < DetailedQueenLeast ? DrawnQueen(PlainQueenOutline(side), 1.0, side)
                                                 : DrawnQueen(QueenOutline(1.75 * 50.0 / side), side / 50.0, side);
  if (drawn.size() < 64) drawn.emplace(side, queen);
  return queen;
}
