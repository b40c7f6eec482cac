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

// Below this many device pixels each way the drawing's finest parts (the
// balls' necks, the gap above the base) would be thinner than a pixel; the
// queen is then the plain silhouette.
inline constexpr int DetailedQueenLeast = 60;

// The queen as the board draws it on a screen of the given device pixel
// ratio, logicalSize pixels each way (0: picture's own size), opaque black on
// transparent. At picture's or largePicture's own size (50 and 100 pixels)
// that drawing, prepared and made transparent as it always was. At any other
// size of DetailedQueenLeast device pixels or more, the drawing (the larger
// one where there is one) made transparent first, scaled smoothly, and cut at
// half cover; below it the plain silhouette.
QImage QueenSprite(const QImage& picture, const QImage& largePicture, qreal ratio, int logicalSize = 0);

// The queen's outline, traced from the drawing, on its 50-unit grid (a unit
// a pixel of the 50 x 50 picture): a crown of five balls on spikes above a
// bar. Every part (ball, neck, the gap between crown and base) is at least
// least units wide.
QPainterPath QueenOutline(qreal least = 0);

// The queen drawn for small squares, side device pixels each way, opaque
// black on transparent: the drawing's outline with every part (ball, neck,
// the gap between crown and base) at least a pixel wide.
QImage PlainQueenSilhouette(int side);
