// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/link_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

QImage Blank(QSize deviceSize) {
  QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage DrawnHelpPicture(QSize deviceSize) {
  QImage image = Blank(deviceSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(deviceSize.width() / 65.0, deviceSize.height() / 40.0);
  // Lines through the middle of the pixels they cover in the 65 x 40 drawing.
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(3.5, 2.5, 30, 35));
  painter.setPen(QPen(QColor(110, 110, 110), 1.0, Qt::SolidLine, Qt::FlatCap));
  const struct {
    int y, right;
  } lines[] = {{8, 29}, {13, 29}, {18, 26}, {23, 29}, {28, 22}, {33, 27}};
  for (const auto& line : lines) painter.drawLine(QPointF(7, line.y + 0.5), QPointF(line.right + 1, line.y + 0.5));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(40);
  QPainterPath mark;
  mark.addText(QPointF(37, 35), font, QStringLiteral("?"));
  painter.fillPath(mark, QColor(220, 0, 0));
  return image;
}

QImage DrawnSitePicture(QSize deviceSize, const QString& words) {
  QImage image = Blank(deviceSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(deviceSize.width() / 79.0, deviceSize.height() / 19.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 128));
  painter.drawRoundedRect(QRectF(0, 0, 79, 19), 4.5, 4.5);
  // The words as large as fit the room, up to the English words' 12 units.
  const QRectF room(SiteWordsInset, 3, 79 - 2 * SiteWordsInset, 13);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(12);
  QPainterPath text;
  text.addText(QPointF(0, 0), font, words);
  const QRectF ink = text.boundingRect();
  if (ink.isEmpty()) return image;
  const qreal fit = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});
  painter.translate(room.center());
  painter.scale(fit, fit);
  painter.translate(-ink.center());
  painter.fillPath(text, Qt::white);
  return image;
}
