// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A spin box's look at the window's zoom, over the application's style: a
// sunken panel for the number and two arrow buttons at its right edge, drawn
// as tool buttons at zoom 1's size on that many more device pixels, and a
// frame in the highlight colour for focus from the keyboard.
#pragma once

#include <QProxyStyle>

class ZoomedSpinBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // Width of the arrow buttons at zoom 1.
  static constexpr int ArrowWidth = 16;

  void setZoom(qreal zoom) { zoom_ = zoom; }
  qreal zoom() const { return zoom_; }
  // The arrow buttons' width at the zoom.
  int arrowWidth() const { return qRound(ArrowWidth * zoom_); }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  qreal zoom_ = 1.0;
};
