#include "view/board_canvas.h"

#include <algorithm>

#include "view/board_colors.h"

BoardCanvas::BoardCanvas(QImage queenSprite, qreal ratio)
    : ratio_(ratio),
      side_(Device(BoardSize)),
      image_(side_, side_, QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.setDevicePixelRatio(ratio);
  stride_ = static_cast<int>(image_.bytesPerLine() / sizeof(QRgb));
  image_.fill(BoardColors::cellColors[0]);
}

QRect BoardCanvas::CellArea(uint8_t col, uint8_t row) {
  return QRect((col - 1) * SquareSize, (row - 1) * SquareSize, SquareSize, SquareSize + 1);
}

void BoardCanvas::Fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color) const {
  const int left = std::max(0, Device(x0)), right = std::min(side_, Device(x1));
  const int top = std::max(0, Device(y0)), bottom = std::min(side_, Device(y1));
  for (int y = top; y < bottom; ++y) std::fill(pixels + y * stride_ + left, pixels + y * stride_ + right, color);
}

void BoardCanvas::PaintCell(const Puzzle& puzzle, uint8_t col, uint8_t row) {
  if (!OnBoard(col, row)) return;
  const Cell cell = puzzle.cell(col, row);
  const int x = (col - 1) * SquareSize;
  const int y = (row - 1) * SquareSize;

  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());  // detaches here, once, if the image is shared
  Fill(pixels, x, y, x + SquareSize, y + SquareSize, BoardColors::cellColors[(col ^ row) & 1]);

  if (cell.hasQueen) {
    // The sprite is at device resolution: copied pixel for pixel.
    const int left = Device(x + 5), top = Device(y + 5);
    for (int j = 0; j < queenSprite_.height() && top + j < side_; ++j) {
      const auto* src = reinterpret_cast<const QRgb*>(queenSprite_.constScanLine(j));
      QRgb* dst = pixels + (top + j) * stride_;
      for (int i = 0; i < queenSprite_.width() && left + i < side_; ++i)
        if (qAlpha(src[i]) != 0) dst[left + i] = src[i];
    }
  }

  // Pixels at i = 0..59: the end point (i = 60) is left out, as a line-to does.
  const QRgb pen = BoardColors::coverLine;
  if (cell.coverBits & CoverRow) Fill(pixels, x, y + 30, x + SquareSize, y + 31, pen);
  if (cell.coverBits & CoverColumn) Fill(pixels, x + 30, y, x + 31, y + SquareSize, pen);
  for (int i = 0; i < SquareSize; ++i) {
    if (cell.coverBits & CoverRising) Fill(pixels, x + i, y + 60 - i, x + i + 1, y + 61 - i, pen);
    if (cell.coverBits & CoverFalling) Fill(pixels, x + i, y + i, x + i + 1, y + i + 1, pen);
  }
}

void BoardCanvas::PaintBoard(const Puzzle& puzzle) {
  for (uint8_t row = 1; row <= 8; ++row)
    for (uint8_t col = 1; col <= 8; ++col) PaintCell(puzzle, col, row);
}
