// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A picture that opens something when clicked, or when Return or Space is
// pressed on it: drawn transparently by its bottom-left pixel's colour, at the
// screen's pixel ratio, with a hand cursor and a hint, and a focus frame while
// it has the focus. A button, so that screen readers offer it as one to press.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <functional>

class PictureLink : public QAbstractButton {
  Q_OBJECT

 public:
  // picturePath names the picture at its logical size; a sibling with "@2x"
  // before the suffix, drawn at twice the size, serves denser screens.
  PictureLink(const QString& picturePath, const QString& hint, QWidget* parent = nullptr);
  // The same from the pictures themselves (largePicture may be null).
  PictureLink(const QImage& picture, const QImage& largePicture, const QString& hint, QWidget* parent = nullptr);

  // The picture as drawn on a screen of the given device pixel ratio.
  QPixmap pictureAt(qreal ratio) const;
  // Shown zoom times as large as its picture.
  void setZoom(qreal zoom);
  // The picture drawn afresh at a size in device pixels, for the pixel
  // ratios (zoom included) its two drawings were not made for.
  using Drawing = std::function<QImage(QSize deviceSize)>;
  void setDrawing(Drawing drawing) { drawing_ = std::move(drawing); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;       // made transparent
  QImage largePicture_;  // the same at twice the size, or null
  qreal zoom_ = 1.0;
  Drawing drawing_;
};
