// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/window_zoom.h"

#include <algorithm>

#include "app/window_layout.h"

namespace WindowZoom {

namespace {
// Zooms that differ by less are one: a zoom read back from a window size
// carries its rounding.
constexpr qreal Tolerance = 1e-3;
}  // namespace

qreal Clamped(qreal zoom) { return std::clamp(zoom, Least, Most); }

qreal Larger(qreal zoom) {
  for (const qreal step : Steps)
    if (step > zoom + Tolerance) return step;
  return Most;
}

qreal Smaller(qreal zoom) {
  for (auto step = Steps.rbegin(); step != Steps.rend(); ++step)
    if (*step < zoom - Tolerance) return *step;
  return Least;
}

QSize WindowSizeAt(qreal zoom) { return WindowLayout::Zoomed(WindowLayout::WindowSize, zoom); }

qreal ZoomForSize(QSize size) {
  const QSize designed = WindowLayout::WindowSize;
  qreal zoom = std::min(qreal(size.width()) / designed.width(), qreal(size.height()) / designed.height());
  // Rounded sizes may ask a hair more than size gives: step down until the window fits.
  while (zoom > Least && (WindowSizeAt(zoom).width() > size.width() || WindowSizeAt(zoom).height() > size.height()))
    zoom -= Tolerance / 10;
  return Clamped(zoom);
}

qreal FittingZoom(QSize available, const QMargins& frame, qreal most) {
  const QSize room(available.width() - frame.left() - frame.right(), available.height() - frame.top() - frame.bottom());
  return std::min(Clamped(most), ZoomForSize(room));
}

}  // namespace WindowZoom
