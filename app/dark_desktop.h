// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A dark desktop: the window's captions (black, navy GO, red reset) and its
// board are designed for a light ground, so under a dark system palette the
// window takes its style's own light palette, on which every text reads as
// designed; under a light one it keeps the system's.
#pragma once

#include <QColor>
#include <QPalette>

class QStyle;

// Whether palette is dark: its window ground darker than its window text.
bool IsDarkPalette(const QPalette& palette);

// The palette the window is drawn with, given the system's and the style's.
QPalette WindowPalette(const QPalette& system, const QStyle& style);

// The contrast ratio of two colours, 1 to 21, as the Web Content
// Accessibility Guidelines reckon it from their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);
