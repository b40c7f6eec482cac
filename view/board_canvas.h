// The board's back buffer: 480 x 480 pixels, one 60 x 60 square at a time.
#pragma once

#include <QImage>
#include <QRect>

#include "core/puzzle.h"

class BoardCanvas {
 public:
  static constexpr int SquareSize = 60;
  static constexpr int BoardSize = 8 * SquareSize;

  // queenSprite: the prepared queen picture, transparent where it is not drawn.
  explicit BoardCanvas(QImage queenSprite);

  // Draws square (col, row) from its Cell: fill, queen at (+5, +5), then one
  // line per cover bit. Lines leave out their end point; the rising line
  // starts on the top-left pixel of the square below.
  void PaintCell(const Puzzle& puzzle, uint8_t col, uint8_t row);
  // All 64 squares, row by row.
  void PaintBoard(const Puzzle& puzzle);

  const QImage& image() const { return image_; }
  // The pixels PaintCell(col, row) may change.
  static QRect CellArea(uint8_t col, uint8_t row);

 private:
  void Plot(int x, int y, QRgb color);

  QImage image_;
  QImage queenSprite_;
};
