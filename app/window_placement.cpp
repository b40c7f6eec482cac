// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/window_placement.h"

#include <algorithm>

QPoint PlaceOnScreen(const QRect& frame, const QRect& available) {
  auto fit = [](int pos, int size, int lo, int extent) {
    const int hi = lo + extent - size;  // last position that keeps the far edge on screen
    return std::max(lo, std::min(pos, hi));
  };
  return {fit(frame.x(), frame.width(), available.x(), available.width()),
          fit(frame.y(), frame.height(), available.y(), available.height())};
}
