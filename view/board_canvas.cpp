#include "view/board_canvas.h"

#include <algorithm>

#include "view/board_colors.h"

BoardCanvas::BoardCanvas(QImage queenSprite, qreal ratio)
    : ratio_(ratio),
      image_(Device(BoardSize), Device(BoardSize), QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.setDevicePixelRatio(ratio);
  image_.fill(BoardColors::cellColors[0]);
}

QRect BoardCanvas::CellArea(uint8_t col, uint8_t row) {
  return QRect((col - 1) * SquareSize, (row - 1) * SquareSize, SquareSize, SquareSize + 1);
}

void BoardCanvas::Fill(int x0, int y0, int x1, int y1, QRgb color) {
  const int left = std::max(0, Device(x0)), right = std::min(image_.width(), Device(x1));
  const int top = std::max(0, Device(y0)), bottom = std::min(image_.height(), Device(y1));
  for (int y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + left, line + right, color);
  }
}

void BoardCanvas::PaintCell(const Puzzle& puzzle, uint8_t col, uint8_t row) {
  if (!OnBoard(col, row)) return;
  const Cell cell = puzzle.cell(col, row);
  const int x = (col - 1) * SquareSize;
  const int y = (row - 1) * SquareSize;

  Fill(x, y, x + SquareSize, y + SquareSize, BoardColors::cellColors[(col ^ row) & 1]);

  if (cell.hasQueen) {
    // The sprite is at device resolution: copied pixel for pixel.
    const int left = Device(x + 5), top = Device(y + 5);
    for (int j = 0; j < queenSprite_.height() && top + j < image_.height(); ++j) {
      const auto* src = reinterpret_cast<const QRgb*>(queenSprite_.constScanLine(j));
      auto* dst = reinterpret_cast<QRgb*>(image_.scanLine(top + j));
      for (int i = 0; i < queenSprite_.width() && left + i < image_.width(); ++i)
        if (qAlpha(src[i]) != 0) dst[left + i] = src[i];
    }
  }

  // Pixels at i = 0..59: the end point (i = 60) is left out, as a line-to does.
  const QRgb pen = BoardColors::coverLine;
  for (int i = 0; i < SquareSize; ++i) {
    if (cell.coverBits & CoverRow) Plot(x + i, y + 30, pen);
    if (cell.coverBits & CoverColumn) Plot(x + 30, y + i, pen);
    if (cell.coverBits & CoverRising) Plot(x + i, y + 60 - i, pen);
    if (cell.coverBits & CoverFalling) Plot(x + i, y + i, pen);
  }
}

void BoardCanvas::PaintBoard(const Puzzle& puzzle) {
  for (uint8_t row = 1; row <= 8; ++row)
    for (uint8_t col = 1; col <= 8; ++col) PaintCell(puzzle, col, row);
}
