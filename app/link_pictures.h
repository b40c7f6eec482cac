// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The help and site pictures drawn as vectors, at any size in device
// pixels: the same shapes as their PNG drawings (65 x 40 and 79 x 19 units),
// crisp at every zoom and pixel ratio the PNGs were not drawn for.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// A framed page of grey lines beside a red question mark, on transparent.
QImage DrawnHelpPicture(QSize deviceSize);

// The navy badge with words in white, bold, on transparent. The words keep
// clear of the badge's rounded ends: a ground's height from each end less
// its radius, and a few units above and below.
QImage DrawnSitePicture(QSize deviceSize, const QString& words);

// How far in from each end of the badge, in units, its words keep.
inline constexpr double SiteWordsInset = 5.0;
