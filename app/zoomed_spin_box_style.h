// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A spin box's look at the window's zoom, over the application's style: a
// sunken panel for the number and two arrow buttons at its right edge, drawn
// as tool buttons at zoom 1's size on that many more device pixels with
// their arrows drawn afresh at the zoom, and a frame in the highlight colour
// for focus from the keyboard; all growing with the zoom.
#pragma once

#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <algorithm>

class ZoomedSpinBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // Width of the arrow buttons at zoom 1.
  static constexpr int ArrowWidth = 16;

  void setZoom(qreal zoom) { zoom_ = zoom; }
  qreal zoom() const { return zoom_; }
  // The arrow buttons' width at the zoom.
  int arrowWidth() const { return qRound(ArrowWidth * zoom_); }
  // The sunken panel's line: a pixel at zoom 1, growing with the zoom.
  int panelWidth() const { return std::max(1, qRound(zoom_)); }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

 private:
  // An arrow button's arrow at the zoom, button being the whole button there.
  void drawArrowAtZoom(const QStyleOptionToolButton& button, QPainter* painter, const QWidget* widget) const;

  qreal zoom_ = 1.0;
};
