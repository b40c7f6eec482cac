#include "view/board_canvas.h"

#include "view/board_colors.h"

BoardCanvas::BoardCanvas(QImage queenSprite)
    : image_(BoardSize, BoardSize, QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.fill(BoardColors::cellColors[0]);
}

QRect BoardCanvas::CellArea(uint8_t col, uint8_t row) {
  return QRect((col - 1) * SquareSize, (row - 1) * SquareSize, SquareSize, SquareSize + 1);
}

void BoardCanvas::Plot(int x, int y, QRgb color) {
  if (x >= 0 && y >= 0 && x < BoardSize && y < BoardSize) reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color;
}

void BoardCanvas::PaintCell(const Puzzle& puzzle, uint8_t col, uint8_t row) {
  if (!OnBoard(col, row)) return;
  const Cell cell = puzzle.cell(col, row);
  const int x = (col - 1) * SquareSize;
  const int y = (row - 1) * SquareSize;

  const QRgb fill = BoardColors::cellColors[(col ^ row) & 1];
  for (int j = 0; j < SquareSize; ++j) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y + j)) + x;
    std::fill(line, line + SquareSize, fill);
  }

  if (cell.hasQueen) {
    for (int j = 0; j < queenSprite_.height(); ++j) {
      const auto* src = reinterpret_cast<const QRgb*>(queenSprite_.constScanLine(j));
      for (int i = 0; i < queenSprite_.width(); ++i)
        if (qAlpha(src[i]) != 0) Plot(x + 5 + i, y + 5 + j, src[i]);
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
