// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A list box's look at the window's zoom: its frame and button drawn by the
// application's style at zoom 1's size on that many more device pixels, so
// that they grow with the zoom as with QT_SCALE_FACTOR, and its arrow drawn
// afresh at the zoom; its text is the box's own, in the zoomed font.
#pragma once

#include "app/zoomed_style.h"

class ZoomedComboStyle : public ZoomedStyle {
 public:
  using ZoomedStyle::ZoomedStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
};
