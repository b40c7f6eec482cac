// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The colours the board is drawn in.
#pragma once

#include <QRgb>

namespace BoardColors {
// Indexed by (column XOR row) AND 1: the top-left square takes the first.
inline constexpr QRgb squareColors[2] = {qRgb(255, 192, 128), qRgb(255, 128, 128)};
inline constexpr QRgb coverLine = qRgb(96, 96, 96);
inline constexpr QRgb frame = qRgb(0, 0, 0);
}  // namespace BoardColors
