// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The queen's smoothed edge: a pixel whose colour lies between black and a
// square's colour, as the queen's partial cover mixes them.
#pragma once

#include <QRgb>
#include <cstdlib>

#include "tests/gui/board_pixels.h"

namespace {

// c is black mixed with square (each channel the same share of square's), give or take rounding.
inline bool IsMixOfBlackAnd(QRgb c, QRgb square) {
  const double share = qRed(c) / 255.0;  // both squares have a red of 255
  return std::abs(qGreen(c) - share * qGreen(square)) <= 1.5 && std::abs(qBlue(c) - share * qBlue(square)) <= 1.5;
}

// One of the board's four colours, or the queen's edge on either square.
inline bool IsBoardColourOrQueenEdge(QRgb c) {
  return c == kLight || c == kDark || c == kGrey || c == kBlack || IsMixOfBlackAnd(c, kLight) || IsMixOfBlackAnd(c, kDark);
}

}  // namespace
