// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The queen picture: loading it, the one-time colour preparation, and the
// transparent copy that the board is drawn with.
#pragma once

#include <QImage>

// Every pixel whose colour value 0x00BBGGRR, read as a signed number, is above
// 250 turns pure red; black and the darkest reds keep their colour. Works in
// place on a 32-bit copy of the picture.
void PrepareQueenPicture(QImage& picture);

// The picture with every pixel of its bottom-left pixel's colour made fully transparent.
QImage TransparentByBottomLeft(const QImage& picture);

// The queen as the board draws it on a screen of the given device pixel
// ratio, logicalSize pixels each way (0: picture's own size): picture itself
// when that is its size in device pixels, otherwise largePicture (drawn at
// twice picture's size) brought smoothly to the device size; prepared, then
// made transparent.
QImage QueenSprite(const QImage& picture, const QImage& largePicture, qreal ratio, int logicalSize = 0);
