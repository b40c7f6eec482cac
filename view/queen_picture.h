// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The queen picture: loading it, the one-time colour preparation, and the
// transparent copy that the board is drawn with, at every square size.
#pragma once

#include <QImage>
#include <QPainterPath>

// Every pixel whose colour value 0x00BBGGRR, read as a signed number, is above
// 250 turns pure red; black and the darkest reds keep their colour. Works in
// place on a 32-bit copy of the picture.
void PrepareQueenPicture(QImage& picture);

// The picture with every pixel of its bottom-left pixel's colour made fully transparent.
QImage TransparentByBottomLeft(const QImage& picture);

// Below this many device pixels each way the drawing's balls and necks would
// be a pixel or less: the queen is then the plain silhouette, whose crown
// has five balls from PlainQueenFiveBalls pixels on and three below.
inline constexpr int DetailedQueenLeast = 24;
inline constexpr int PlainQueenFiveBalls = 18;

// The queen as the board draws it on a screen of the given device pixel
// ratio, logicalSize pixels each way (0: picture's own size), black on
// transparent. At picture's or largePicture's own size (50 and 100 pixels)
// that drawing, prepared and made transparent as it always was. At any other
// size, drawn as a vector with smoothed edges (its alpha the share of each
// pixel covered), mirror-symmetric about the middle of the picture: the
// outline below from DetailedQueenLeast device pixels on, the plain
// silhouette under it. Each device size is drawn once and kept.
QImage QueenSprite(const QImage& picture, const QImage& largePicture, qreal ratio, int logicalSize = 0);

// The queen's outline, traced from the drawing, on its 50-unit grid (a unit
// a pixel of the 50 x 50 picture): a crown of five balls on spikes above a
// bar, mirror-symmetric about x = QueenOutlineAxis. The gap between crown
// and base is a unit, or leastGap units where that is more: drawn small, it
// stays clear.
QPainterPath QueenOutline(qreal leastGap = 0);
inline constexpr double QueenOutlineAxis = 25.5;

// The queen for small squares, side device pixels each way: a crown of three
// or five balls on spikes above a clear bar, every part at least a pixel
// across, its edges on whole pixels where they run straight; mirror-symmetric
// about the picture's middle. In device pixels, (0, 0) the picture's corner.
QPainterPath PlainQueenOutline(int side);

// outline drawn black with smoothed edges into a side x side picture, its
// bounds' middle in the picture's middle across and, rounded to a whole
// pixel, down.
QImage DrawnQueen(const QPainterPath& outline, qreal scale, int side);
