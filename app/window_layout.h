// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Where every control of the window stands, in window pixels at zoom 1, and
// its font and caption colour: the window's whole look in one table, and the
// window at a zoom, each place, size and font of it multiplied.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QtMath>

namespace WindowLayout {

inline constexpr QSize WindowSize{524, 660};

// Fonts: one family, by character height in pixels.
inline constexpr const char* FontFamily = "Arial";
inline constexpr int TextPixels = 16;    // the window, its labels and the status line
inline constexpr int ButtonPixels = 19;  // bold: the buttons and the number of queens

// Caption colours.
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Silver = qRgb(192, 192, 192);  // the mode not chosen
inline constexpr QRgb Navy = qRgb(0, 0, 128);        // GO
inline constexpr QRgb Red = qRgb(255, 0, 0);         // reset

// Labels size themselves to their captions: only their places are set.
inline constexpr QPoint QuestionLabelAt{24, 16};
inline constexpr QPoint TitleLabelAt{384, 88};
inline constexpr QPoint StatusLabelAt{24, 624};
// The board size, in the band between the question and the buttons: its caption, then the box.
inline constexpr QPoint BoardSideLabelAt{24, 48};
inline constexpr QRect BoardSideSpinBox{120, 42, 104, 30};
// The search's pace, right of the board size: its caption, then the list just after it.
inline constexpr QPoint PaceLabelAt{240, 48};
inline constexpr int PaceBoxGap = 8;
inline constexpr QSize PaceBoxSize{104, 30};
// How far the search has got, in a smaller font under the status line.
inline constexpr QPoint ProgressLabelAt{24, 641};  // its 12-pixel line ends six pixels above the window's edge
inline constexpr int ProgressPixels = 12;
// The board is at most 480 pixels square (side squares of ⌊480 / side⌋
// pixels each way); its frame is drawn around it.
inline constexpr QPoint BoardAt{24, 128};
inline constexpr int BoardFrameWidth = 2;
// Pictures are sized to their pictures.
inline constexpr QPoint SiteLinkAt{432, 8};
inline constexpr QPoint HelpLinkAt{432, 32};

// The top row, left to right.
inline constexpr QRect ResetButton{24, 80, 75, 33};
inline constexpr QRect GoButton{120, 80, 75, 33};
inline constexpr QRect SolveModeButton{216, 80, 65, 33};
inline constexpr QRect TryModeButton{280, 80, 73, 33};
inline constexpr QRect QueenCountSpinBox{448, 80, 57, 30};

// At a zoom: a length, place or size multiplied and rounded to whole pixels.
// A rectangle's edges are rounded each, so that controls that meet at zoom 1
// still meet.
inline int Zoomed(int length, qreal zoom) { return qRound(length * zoom); }
inline QPoint Zoomed(QPoint at, qreal zoom) { return {Zoomed(at.x(), zoom), Zoomed(at.y(), zoom)}; }
inline QSize Zoomed(QSize size, qreal zoom) { return {Zoomed(size.width(), zoom), Zoomed(size.height(), zoom)}; }
inline QRect Zoomed(const QRect& r, qreal zoom) {
  const QPoint topLeft = Zoomed(r.topLeft(), zoom);
  return {topLeft, QPoint(Zoomed(r.x() + r.width(), zoom) - 1, Zoomed(r.y() + r.height(), zoom) - 1)};
}
// A font's character height: never below a pixel.
inline int ZoomedFont(int pixels, qreal zoom) { return qMax(1, Zoomed(pixels, zoom)); }

}  // namespace WindowLayout
