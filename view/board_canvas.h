// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's back buffer: side squares of ⌊480 / side⌋ logical pixels each
// way (480 x 480 at 8 x 8) at zoom 1, one square at a time, kept at the
// screen's device pixel ratio so that it stays sharp. At another zoom the
// board is drawn as a screen of that many more device pixels would show it:
// every square and line on whole device pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "core/board.h"

class BoardCanvas {
 public:
  // The most logical pixels the board takes each way.
  static constexpr int MostPixels = 480;

  // The logical pixels of a square, and of the whole board, on a board of side squares.
  static constexpr int squareSizeFor(int side) { return MostPixels / side; }
  static constexpr int boardSizeFor(int side) { return side * squareSizeFor(side); }
  // How far in from the left and top of its MostPixels square, at zoom,
  // the board stands: the pixels a side leaves over, split on both sides
  // (the one odd pixel on the right and bottom).
  static int leftoverBefore(int side, qreal zoom = 1.0) {
    return (static_cast<int>(MostPixels * zoom + 0.5) - static_cast<int>(boardSizeFor(side) * zoom + 0.5)) / 2;
  }
  // The queen picture's side in a square: 50 in a 60-pixel square, where it
  // stands 5 pixels in from each edge.
  static constexpr int queenSizeFor(int squareSize) { return squareSize * 5 / 6; }

  // queenSprite: the prepared queen picture at device resolution for squares
  // of this side and zoom, transparent where it is not drawn. ratio: device
  // pixels per logical pixel. zoom: how much larger than at zoom 1 the board is.
  explicit BoardCanvas(QImage queenSprite, qreal ratio = 1.0, int side = ClassicSide, qreal zoom = 1.0);

  // Draws square from its state: fill, queen in the middle (whole device
  // pixels from the square's top-left, rounded down), then one line per
  // covering line. Lines leave out their end point; the rising line starts on
  // the top-left pixel of the square below.
  void paintSquare(const Board& board, Square square);
  // The same, drawing all of the square's pixels whatever they were; paintSquare
  // draws only those that change, where it can, to the same picture.
  void paintSquareFully(const Board& board, Square square);
  // Every square, row by row, fully.
  void paintBoard(const Board& board);
  // Whether square is drawn as it stands in state.
  bool shows(Square square, SquareState state) const {
    const auto index = static_cast<std::size_t>(square.index());
    return paintedOnce_.test(index) && painted_[index] == state;
  }

  // Device pixels, with the device pixel ratio set.
  const QImage& image() const { return image_; }
  qreal ratio() const { return ratio_; }
  qreal zoom() const { return zoom_; }
  // A cover line's width in device pixels.
  int lineWidth() const { return lineWidth_; }
  int side() const { return side_; }
  // The board's logical pixels each way.
  int boardSize() const;
  // The logical pixels of square: its own, and the row below that its
  // rising line reaches into.
  QRect squareArea(Square square) const;
  // The logical pixels of square alone.
  QRect squareRect(Square square) const;
  // The square under logical point, if any: the one whose device pixels hold it.
  std::optional<Square> squareAt(QPointF point) const;

 private:
  // The first device pixel of coordinate v on the board at zoom 1, from 0 to
  // the board's side and one pixel beyond, where the rising line ends.
  int device(int v) const { return deviceEdges_[static_cast<std::size_t>(v)]; }
  // device(v) for every v, worked out once: the drawing looks each one up
  // many times a square.
  static std::vector<int> deviceEdgesFor(qreal scale, int boardSize);
  // The column (or row) whose device pixels hold device pixel d.
  int lineAt(int d) const;
  // Fills rectangle [x0, x1) x [y0, y1) of the board at zoom 1, clipped to
  // the device pixels clip; never less than a device pixel each way, where
  // the zoom shrinks it.
  void fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color, const QRect& clip) const;
  // A cover line's width in device pixels: one at up to about 1.75 device
  // pixels per pixel of the board at zoom 1, then growing with that scale.
  static int lineWidthFor(qreal scale);
  // A square of the line's width, its top-left corner at device pixel (dx, dy), clipped to clip.
  void dot(QRgb* pixels, int dx, int dy, QRgb color, const QRect& clip) const;
  // The lines (LineBits) of the square at (x, y) on the board at zoom 1 in color, clipped to clip.
  void paintLines(QRgb* pixels, int x, int y, uint8_t lines, QRgb color, const QRect& clip) const;
  // The queen's sprite in the middle of the square at (x, y); where erase is
  // given, its drawn pixels in that colour instead.
  void paintQueen(QRgb* pixels, int x, int y, const QRgb* erase) const;
  // The rising line's first pixel, the top-left one of the square below the square at (x, y).
  void paintRisingLineStart(QRgb* pixels, int x, int y) const;

  qreal ratio_;
  qreal zoom_;
  qreal scale_;     // device pixels per pixel of the board at zoom 1
  int side_;        // squares each way
  int squareSize_;  // pixels of a square each way at zoom 1
  std::vector<int> deviceEdges_;
  int lineWidth_;   // device pixels across a cover line
  int pixels_;      // the buffer's width and height in device pixels
  int stride_;      // pixels from one line of the buffer to the next
  QImage image_;
  QImage queenSprite_;
  struct SpriteRun {
    int row, first, count;  // count drawn pixels from (first, row) of the sprite
    int offset;             // where they start in queenPixels_
  };
  std::vector<SpriteRun> queenRuns_;
  // The runs' pixels, one after another, over the light and the dark
  // square's colour: the queen's smoothed edge is blended with the square.
  std::array<std::vector<QRgb>, 2> queenPixels_;
  std::array<SquareState, MaxSquareCount> painted_{};  // each square's state as last drawn
  std::bitset<MaxSquareCount> paintedOnce_;           // squares drawn since the buffer was made
};
