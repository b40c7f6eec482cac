// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/site_picture.h"

#include "app/link_pictures.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {
//: The site picture's words, white on a small navy label (79 by 19 pixels): keep them short.
const char* const EnglishWords = QT_TRANSLATE_NOOP("SitePicture", "math puzzles");

// Near enough the navy to be the ground rather than a letter's or the corner's smoothed edge.
bool IsNavy(QRgb c, QRgb navy) {
  return std::abs(qRed(c) - qRed(navy)) + std::abs(qGreen(c) - qGreen(navy)) + std::abs(qBlue(c) - qBlue(navy)) < 24;
}
// The ground's colour: the commonest but for the outside's (the bottom-left pixel's).
QRgb GroundColour(const QImage& picture) {
  const QRgb outside = picture.pixel(0, picture.height() - 1);
  QHash<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  counts.remove(outside);
  QRgb commonest = qRgb(0, 0, 128);
  int most = 0;
  for (auto i = counts.cbegin(); i != counts.cend(); ++i)
    if (i.value() > most) {
      most = i.value();
      commonest = i.key();
    }
  return commonest;
}
}  // namespace

QString SitePictureWords() {
  return QCoreApplication::translate("SitePicture", EnglishWords);
}

QImage SitePictureWith(const QImage& picture, const QString& words) {
  if (words == QLatin1String(EnglishWords) || picture.isNull()) return picture;
  QImage out = picture.convertToFormat(QImage::Format_RGB32);
  // Drawn in the picture's own pixels ("@2x" files load with a ratio of 2).
  out.setDevicePixelRatio(1.0);
  const QRgb navy = GroundColour(out);
  // The English words go: every row of the ground is navy from its first navy pixel to its last.
  QRect ground;
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    int first = -1, last = -1;
    for (int x = 0; x < out.width(); ++x)
      if (IsNavy(line[x], navy)) {
        if (first < 0) first = x;
        last = x;
      }
    if (first < 0) continue;
    std::fill(line + first, line + last + 1, navy);
    ground |= QRect(first, y, last - first + 1, 1);
  }
  // The words in white, bold, as the English ones: as large as fit the
  // ground less a little room above and below and, clear of its rounded
  // ends, more at each end. Written large first and measured by
  // their ink, so that they are placed exactly whatever the font and the
  // screen's scaling, then brought smoothly down to the label.
  const qreal scale = out.height() / 19.0;  // 1 on the picture, 2 on the double-size one
  QImage large(2400, 300, QImage::Format_ARGB32_Premultiplied);
  large.fill(Qt::transparent);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(120);
  QPainter writer(&large);
  writer.setFont(font);
  writer.setPen(Qt::white);
  writer.drawText(large.rect(), Qt::AlignCenter | Qt::TextSingleLine, words);
  writer.end();
  QRect ink;
  for (int y = 0; y < large.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(large.constScanLine(y));
    for (int x = 0; x < large.width(); ++x)
      if (qAlpha(line[x]) > 0) ink |= QRect(x, y, 1, 1);
  }
  if (ink.isEmpty()) return out;
  // Long words that the ends' room would shrink below 7 units' height take
  // room up to 3 units from the ends instead, and no closer.
  const auto roomWithin = [&](qreal inset) {
    return QRectF(ground).adjusted(inset * scale, 3 * scale, -inset * scale, -3 * scale);
  };
  const auto fitIn = [&](const QRectF& room) { return std::min(room.width() / ink.width(), room.height() / ink.height()); };
  QRectF room = roomWithin(SiteWordsInset);
  if (ink.height() * fitIn(room) < 7 * scale) {
    const qreal widthFor7 = 7 * scale / ink.height() * ink.width();
    room = roomWithin(std::max(3.0, std::min(SiteWordsInset, (ground.width() - widthFor7) / 2 / scale)));
  }
  const qreal fit = fitIn(room);
  const QSize drawn(std::max(1, qRound(ink.width() * fit)), std::max(1, qRound(ink.height() * fit)));
  const QImage written = large.copy(ink).scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&out);
  painter.drawImage(QPoint(qRound(room.center().x() - drawn.width() / 2.0), qRound(room.center().y() - drawn.height() / 2.0)),
                    written);
  painter.end();
  out.setDevicePixelRatio(picture.devicePixelRatio());
  return out;
}
