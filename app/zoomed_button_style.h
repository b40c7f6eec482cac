// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The push buttons' and the mode buttons' look at the window's zoom: their
// frame, fill and focus frame drawn by the application's style at zoom 1's
// size on that many more device pixels, so that every line grows with the
// zoom as with QT_SCALE_FACTOR; their caption drawn at full size in the
// zoomed font, where zoom 1 puts it.
#pragma once

#include "app/zoomed_style.h"

class ZoomedButtonStyle : public ZoomedStyle {
 public:
  using ZoomedStyle::ZoomedStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};
