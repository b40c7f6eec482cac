// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's colours as the pixel tests expect them, written out here
// rather than taken from the drawing code they check, and a pixel read
// without its alpha.
#pragma once

#include <QImage>
#include <QRgb>

namespace {

const QRgb kLight = qRgb(255, 192, 128);
const QRgb kDark = qRgb(255, 128, 128);
const QRgb kGrey = qRgb(96, 96, 96);
const QRgb kBlack = qRgb(0, 0, 0);

inline QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

}  // namespace
