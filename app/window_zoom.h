// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's zoom: how far it may grow and shrink, the steps the zoom keys
// take, the zoom a window of a given size shows, and the zoom that fits a
// screen at start.
#pragma once

#include <QMargins>
#include <QSize>
#include <array>

namespace WindowZoom {

inline constexpr qreal Least = 0.75;
inline constexpr qreal Most = 2.0;
// The zoom keys' steps, smallest first: near 1 finely, beyond it in quarters.
inline constexpr std::array<qreal, 9> Steps{0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0};

// zoom kept within Least and Most.
qreal Clamped(qreal zoom);
// The first step above zoom (Most at most), and the first below it (Least at least).
qreal Larger(qreal zoom);
qreal Smaller(qreal zoom);

// The window's client area at zoom.
QSize WindowSizeAt(qreal zoom);
// The zoom a window resized to size shows, its aspect kept: the largest at
// which the whole window fits in size, within Least and Most.
qreal ZoomForSize(QSize size);
// The largest zoom up to most at which the window with its frame (title bar
// and borders) fits in the screen's available area; Least when none does.
qreal FittingZoom(QSize available, const QMargins& frame, qreal most = 1.0);

}  // namespace WindowZoom
