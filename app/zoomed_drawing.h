// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A style's drawing of a control's part at the window's zoom, as a screen
// of zoom times the pixel ratio would show it: the style draws the part at
// its zoom-1 size into a picture of that many more device pixels, which is
// then copied pixel for pixel. So arrows, frames and their lines grow with
// the zoom as they do with QT_SCALE_FACTOR, and stay crisp.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <functional>

// draw(painter, rect) draws the part into rect; at zoom 1 on painter itself,
// as ever, else into the zoomed picture, with rect its size at zoom 1.
void DrawZoomed(QPainter* painter, const QRect& rect, qreal zoom,
                const std::function<void(QPainter* painter, const QRect& rect)>& draw);

// The metrics of font on a screen of zoom times dpi dots per inch. A style
// sizes its arrows by the dots per inch of the option's font metrics: an
// option given these has its arrows drawn afresh at the zoom.
QFontMetrics FontMetricsAtZoom(const QFont& font, qreal dpi, qreal zoom);
