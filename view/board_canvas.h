// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's back buffer: 480 x 480 logical pixels, one 60 x 60 square at a
// time, kept at the screen's device pixel ratio so that it stays sharp.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

#include "core/board.h"

class BoardCanvas {
 public:
  static constexpr int SquareSize = 60;
  static constexpr int BoardSize = 8 * SquareSize;

  // queenSprite: the prepared queen picture at device resolution, transparent
  // where it is not drawn. ratio: device pixels per logical pixel.
  explicit BoardCanvas(QImage queenSprite, qreal ratio = 1.0);

  // Draws square from its state: fill, queen at (+5, +5), then one line per
  // covering line. Lines leave out their end point; the rising line starts on
  // the top-left pixel of the square below.
  void paintSquare(const Board& board, Square square);
  // All 64 squares, row by row.
  void paintBoard(const Board& board);

  // Device pixels, with the device pixel ratio set.
  const QImage& image() const { return image_; }
  qreal ratio() const { return ratio_; }
  // The logical pixels of square: its own, and the one row below that its
  // rising line reaches into.
  static QRect squareArea(Square square);
  // The square under logical pixel point, if any.
  static std::optional<Square> squareAt(QPoint point);

 private:
  // The first device pixel of logical coordinate v.
  int device(int v) const { return static_cast<int>(v * ratio_); }
  // Fills logical rectangle [x0, x1) x [y0, y1) of pixels, clipped to the buffer.
  void fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color) const;

  qreal ratio_;
  int side_;    // the buffer's width and height in device pixels
  int stride_;  // pixels from one line of the buffer to the next
  QImage image_;
  QImage queenSprite_;
};
