// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's back buffer: side squares of ⌊480 / side⌋ logical pixels each
// way (480 x 480 at 8 x 8), one square at a time, kept at the screen's
// device pixel ratio so that it stays sharp.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>

#include "core/board.h"

class BoardCanvas {
 public:
  // The most logical pixels the board takes each way.
  static constexpr int MostPixels = 480;

  // The logical pixels of a square, and of the whole board, on a board of side squares.
  static constexpr int squareSizeFor(int side) { return MostPixels / side; }
  static constexpr int boardSizeFor(int side) { return side * squareSizeFor(side); }
  // The queen picture's side in a square: 50 in a 60-pixel square, where it
  // stands 5 pixels in from each edge.
  static constexpr int queenSizeFor(int squareSize) { return squareSize * 5 / 6; }

  // queenSprite: the prepared queen picture at device resolution for squares
  // of this side, transparent where it is not drawn. ratio: device pixels per
  // logical pixel.
  explicit BoardCanvas(QImage queenSprite, qreal ratio = 1.0, int side = ClassicSide);

  // Draws square from its state: fill, queen in the middle (whole device
  // pixels from the square's top-left, rounded down), then one line per
  // covering line. Lines leave out their end point; the rising line starts on
  // the top-left pixel of the square below.
  void paintSquare(const Board& board, Square square);
  // Every square, row by row.
  void paintBoard(const Board& board);

  // Device pixels, with the device pixel ratio set.
  const QImage& image() const { return image_; }
  qreal ratio() const { return ratio_; }
  int side() const { return side_; }
  int boardSize() const { return side_ * squareSize_; }
  // The logical pixels of square: its own, and the one row below that its
  // rising line reaches into.
  QRect squareArea(Square square) const;
  // The logical pixels of square alone.
  QRect squareRect(Square square) const;
  // The square under logical pixel point, if any.
  std::optional<Square> squareAt(QPoint point) const;

 private:
  // The first device pixel of logical coordinate v.
  int device(int v) const { return static_cast<int>(v * ratio_); }
  // Fills logical rectangle [x0, x1) x [y0, y1) of pixels, clipped to the buffer.
  void fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color) const;

  qreal ratio_;
  int side_;        // squares each way
  int squareSize_;  // logical pixels of a square each way
  int pixels_;      // the buffer's width and height in device pixels
  int stride_;      // pixels from one line of the buffer to the next
  QImage image_;
  QImage queenSprite_;
};
