// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/board_canvas.h"

#include <algorithm>

#include "view/board_colors.h"

BoardCanvas::BoardCanvas(QImage queenSprite, qreal ratio, int side)
    : ratio_(ratio),
      side_(side),
      squareSize_(squareSizeFor(side)),
      pixels_(device(boardSizeFor(side))),
      image_(pixels_, pixels_, QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.setDevicePixelRatio(ratio);
  stride_ = static_cast<int>(image_.bytesPerLine() / sizeof(QRgb));
  image_.fill(BoardColors::squareColors[0]);
}

QRect BoardCanvas::squareArea(Square square) const { return squareRect(square).adjusted(0, 0, 0, 1); }

QRect BoardCanvas::squareRect(Square square) const {
  return QRect(square.column() * squareSize_, square.row() * squareSize_, squareSize_, squareSize_);
}

std::optional<Square> BoardCanvas::squareAt(QPoint point) const {
  if (point.x() < 0 || point.y() < 0) return std::nullopt;  // division would round toward the board
  return Square::tryAt(point.x() / squareSize_, point.y() / squareSize_, side_);
}

void BoardCanvas::fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color) const {
  const int left = std::max(0, device(x0)), right = std::min(pixels_, device(x1));
  const int top = std::max(0, device(y0)), bottom = std::min(pixels_, device(y1));
  for (int y = top; y < bottom; ++y) std::fill(pixels + y * stride_ + left, pixels + y * stride_ + right, color);
}

void BoardCanvas::paintSquare(const Board& board, Square square) {
  const SquareState state = board.state(square);
  const int size = squareSize_;
  const int x = square.column() * size;
  const int y = square.row() * size;

  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());  // detaches here, once, if the image is shared
  fill(pixels, x, y, x + size, y + size, BoardColors::squareColors[(square.column() ^ square.row()) & 1]);

  if (state.hasQueen) {
    // The sprite is at device resolution: copied pixel for pixel, in the
    // middle of the square's device pixels (5 pixels in on 8 x 8 at 100 %).
    const int squareLeft = device(x), squareTop = device(y);
    const int left = squareLeft + (device(x + size) - squareLeft - queenSprite_.width()) / 2;
    const int top = squareTop + (device(y + size) - squareTop - queenSprite_.height()) / 2;
    for (int j = 0; j < queenSprite_.height() && top + j < pixels_; ++j) {
      const auto* src = reinterpret_cast<const QRgb*>(queenSprite_.constScanLine(j));
      QRgb* dst = pixels + (top + j) * stride_;
      for (int i = 0; i < queenSprite_.width() && left + i < pixels_; ++i)
        if (qAlpha(src[i]) != 0) dst[left + i] = src[i];
    }
  }

  // Pixels at i = 0..size-1: the end point (i = size) is left out, as a line-to does.
  const QRgb pen = BoardColors::coverLine;
  const int middle = size / 2;
  if (state.coveredAlong(Line::Row)) fill(pixels, x, y + middle, x + size, y + middle + 1, pen);
  if (state.coveredAlong(Line::Column)) fill(pixels, x + middle, y, x + middle + 1, y + size, pen);
  for (int i = 0; i < size; ++i) {
    if (state.coveredAlong(Line::Rising)) fill(pixels, x + i, y + size - i, x + i + 1, y + size + 1 - i, pen);
    if (state.coveredAlong(Line::Falling)) fill(pixels, x + i, y + i, x + i + 1, y + i + 1, pen);
  }
}

void BoardCanvas::paintBoard(const Board& board) {
  for (int i = 0; i < board.squareCount(); ++i) paintSquare(board, board.square(i));  // row by row
}
