// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/board_canvas.h"

#include <QtMath>
#include <algorithm>

#include "view/board_colors.h"

BoardCanvas::BoardCanvas(QImage queenSprite, qreal ratio, int side, qreal zoom)
    : ratio_(ratio),
      zoom_(zoom),
      scale_(ratio * zoom),
      side_(side),
      squareSize_(squareSizeFor(side)),
      pixels_(device(boardSizeFor(side))),
      image_(pixels_, pixels_, QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.setDevicePixelRatio(ratio);
  stride_ = static_cast<int>(image_.bytesPerLine() / sizeof(QRgb));
  image_.fill(BoardColors::squareColors[0]);
}

int BoardCanvas::boardSize() const { return qRound(boardSizeFor(side_) * zoom_); }

QRect BoardCanvas::squareArea(Square square) const { return squareRect(square).adjusted(0, 0, 0, qCeil(zoom_)); }

QRect BoardCanvas::squareRect(Square square) const {
  // The logical pixels that hold the square's device pixels.
  auto logical = [this](int line) { return static_cast<qreal>(device(line * squareSize_)) / ratio_; };
  const int left = qFloor(logical(square.column())), top = qFloor(logical(square.row()));
  const int right = qCeil(logical(square.column() + 1)), bottom = qCeil(logical(square.row() + 1));
  return QRect(left, top, right - left, bottom - top);
}

int BoardCanvas::lineAt(int d) const {
  int line = static_cast<int>(d / (squareSize_ * scale_));
  while (line > 0 && device(line * squareSize_) > d) --line;
  while (device((line + 1) * squareSize_) <= d) ++line;
  return line;
}

std::optional<Square> BoardCanvas::squareAt(QPointF point) const {
  const qreal x = point.x() * ratio_, y = point.y() * ratio_;
  if (x < 0 || y < 0) return std::nullopt;  // division would round toward the board
  return Square::tryAt(lineAt(qFloor(x)), lineAt(qFloor(y)), side_);
}

void BoardCanvas::fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color) const {
  const int left = std::max(0, device(x0)), right = std::min(pixels_, std::max(device(x1), device(x0) + 1));
  const int top = std::max(0, device(y0)), bottom = std::min(pixels_, std::max(device(y1), device(y0) + 1));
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
