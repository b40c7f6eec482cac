// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/board_canvas.h"

#include <algorithm>

#include "view/board_colors.h"

BoardCanvas::BoardCanvas(QImage queenSprite, qreal ratio)
    : ratio_(ratio),
      side_(device(BoardSize)),
      image_(side_, side_, QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.setDevicePixelRatio(ratio);
  stride_ = static_cast<int>(image_.bytesPerLine() / sizeof(QRgb));
  image_.fill(BoardColors::squareColors[0]);
}

QRect BoardCanvas::squareArea(Square square) {
  return QRect(square.column() * SquareSize, square.row() * SquareSize, SquareSize, SquareSize + 1);
}

std::optional<Square> BoardCanvas::squareAt(QPoint point) {
  if (point.x() < 0 || point.y() < 0) return std::nullopt;  // division would round toward the board
  return Square::tryAt(point.x() / SquareSize, point.y() / SquareSize);
}

void BoardCanvas::fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color) const {
  const int left = std::max(0, device(x0)), right = std::min(side_, device(x1));
  const int top = std::max(0, device(y0)), bottom = std::min(side_, device(y1));
  for (int y = top; y < bottom; ++y) std::fill(pixels + y * stride_ + left, pixels + y * stride_ + right, color);
}

void BoardCanvas::paintSquare(const Board& board, Square square) {
  const SquareState state = board.state(square);
  const int x = square.column() * SquareSize;
  const int y = square.row() * SquareSize;

  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());  // detaches here, once, if the image is shared
  fill(pixels, x, y, x + SquareSize, y + SquareSize, BoardColors::squareColors[(square.column() ^ square.row()) & 1]);

  if (state.hasQueen) {
    // The sprite is at device resolution: copied pixel for pixel.
    const int left = device(x + 5), top = device(y + 5);
    for (int j = 0; j < queenSprite_.height() && top + j < side_; ++j) {
      const auto* src = reinterpret_cast<const QRgb*>(queenSprite_.constScanLine(j));
      QRgb* dst = pixels + (top + j) * stride_;
      for (int i = 0; i < queenSprite_.width() && left + i < side_; ++i)
        if (qAlpha(src[i]) != 0) dst[left + i] = src[i];
    }
  }

  // Pixels at i = 0..59: the end point (i = 60) is left out, as a line-to does.
  const QRgb pen = BoardColors::coverLine;
  if (state.coveredAlong(Line::Row)) fill(pixels, x, y + 30, x + SquareSize, y + 31, pen);
  if (state.coveredAlong(Line::Column)) fill(pixels, x + 30, y, x + 31, y + SquareSize, pen);
  for (int i = 0; i < SquareSize; ++i) {
    if (state.coveredAlong(Line::Rising)) fill(pixels, x + i, y + 60 - i, x + i + 1, y + 61 - i, pen);
    if (state.coveredAlong(Line::Falling)) fill(pixels, x + i, y + i, x + i + 1, y + i + 1, pen);
  }
}

void BoardCanvas::paintBoard(const Board& board) {
  for (int i = 0; i < SquareCount; ++i) paintSquare(board, Square::fromIndex(i));  // row by row
}
