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
      deviceEdges_(deviceEdgesFor(scale_, boardSizeFor(side))),
      lineWidth_(lineWidthFor(scale_)),
      pixels_(device(boardSizeFor(side))),
      image_(pixels_, pixels_, QImage::Format_RGB32),
      queenSprite_(queenSprite.convertToFormat(QImage::Format_ARGB32)) {
  image_.setDevicePixelRatio(ratio);
  // The sprite's drawn pixels as runs along its lines, copied whole.
  for (int j = 0; j < queenSprite_.height(); ++j) {
    const auto* line = reinterpret_cast<const QRgb*>(queenSprite_.constScanLine(j));
    for (int i = 0; i < queenSprite_.width();) {
      if (qAlpha(line[i]) == 0) {
        ++i;
        continue;
      }
      int end = i;
      while (end < queenSprite_.width() && qAlpha(line[end]) != 0) ++end;
      queenRuns_.push_back({j, i, end - i, static_cast<int>(queenPixels_[0].size())});
      for (std::size_t shade = 0; shade < 2; ++shade) {
        const QRgb square = BoardColors::squareColors[shade];
        for (int k = i; k < end; ++k) {
          const int a = qAlpha(line[k]);
          const auto mix = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
          queenPixels_[shade].push_back(qRgb(mix(qRed(line[k]), qRed(square)), mix(qGreen(line[k]), qGreen(square)),
                                             mix(qBlue(line[k]), qBlue(square))));
        }
      }
      i = end;
    }
  }
  stride_ = static_cast<int>(image_.bytesPerLine() / sizeof(QRgb));
  // A queen put down or taken up redraws its own pixels only, which is the
  // same picture because the queen (5/6 of the square) stands clear of the
  // square's edges and of its top-left dot, where the square above's
  // rising line ends.
  for (int column = 0; column < side; ++column) {
    const int start = device(column * squareSize_);
    const int squareWidth = device((column + 1) * squareSize_) - start;
    Q_ASSERT((squareWidth - std::max(queenSprite_.width(), queenSprite_.height())) / 2 >=
             std::max(lineWidth_, device(column * squareSize_ + 1) - start));
    Q_UNUSED(squareWidth);
  }
  image_.fill(BoardColors::squareColors[0]);
}

std::vector<int> BoardCanvas::deviceEdgesFor(qreal scale, int boardSize) {
  std::vector<int> edges(static_cast<std::size_t>(boardSize) + 2);
  for (std::size_t v = 0; v < edges.size(); ++v) edges[v] = static_cast<int>(static_cast<qreal>(v) * scale + 1e-6);
  return edges;
}

int BoardCanvas::lineWidthFor(qreal scale) { return std::max(1, static_cast<int>(scale + 0.25 + 1e-6)); }

int BoardCanvas::boardSize() const { return qRound(boardSizeFor(side_) * zoom_); }

QRect BoardCanvas::squareArea(Square square) const {
  return squareRect(square).adjusted(0, 0, 0, std::max(qCeil(zoom_), qCeil(lineWidth_ / ratio_)));
}

QRect BoardCanvas::squareRect(Square square) const {
  // The logical pixels that hold the square's device pixels.
  auto logical = [this](int line) { return static_cast<qreal>(device(line * squareSize_)) / ratio_; };
  const int left = qFloor(logical(square.column())), top = qFloor(logical(square.row()));
  const int right = qCeil(logical(square.column() + 1)), bottom = qCeil(logical(square.row() + 1));
  return QRect(left, top, right - left, bottom - top);
}

int BoardCanvas::lineAt(int d) const {
  // Beyond the board's last device pixel there is no line to look up.
  if (d >= device(side_ * squareSize_)) return side_;
  int line = std::min(static_cast<int>(d / (squareSize_ * scale_)), side_ - 1);
  while (line > 0 && device(line * squareSize_) > d) --line;
  while (device((line + 1) * squareSize_) <= d) ++line;
  return line;
}

std::optional<Square> BoardCanvas::squareAt(QPointF point) const {
  const qreal x = point.x() * ratio_, y = point.y() * ratio_;
  if (x < 0 || y < 0) return std::nullopt;  // division would round toward the board
  return Square::tryAt(lineAt(qFloor(x)), lineAt(qFloor(y)), side_);
}

// The lines from first up to end, stride pixels apart, width pixels each:
// most are a line's 1 to 3 device pixels across, where a call of std::fill
// costs more than the pixels.
static inline void fillBlock(QRgb* first, QRgb* end, int stride, int width, QRgb color) {
  if (width <= 0) return;
  switch (width) {
    case 1:
      for (QRgb* line = first; line < end; line += stride) line[0] = color;
      return;
    case 2:
      for (QRgb* line = first; line < end; line += stride) line[0] = line[1] = color;
      return;
    case 3:
      for (QRgb* line = first; line < end; line += stride) line[0] = line[1] = line[2] = color;
      return;
    default:
      for (QRgb* line = first; line < end; line += stride) std::fill(line, line + width, color);
  }
}

void BoardCanvas::fill(QRgb* pixels, int x0, int y0, int x1, int y1, QRgb color, const QRect& clip) const {
  const int left = std::max(clip.left(), device(x0));
  const int right = std::min(clip.right() + 1, std::max(device(x1), device(x0) + 1));
  const int top = std::max(clip.top(), device(y0));
  const int bottom = std::min(clip.bottom() + 1, std::max(device(y1), device(y0) + 1));
  const int stride = stride_;  // a local: the pixels' stores cannot change it
  fillBlock(pixels + top * stride + left, pixels + bottom * stride + left, stride, right - left, color);
}

void BoardCanvas::dot(QRgb* pixels, int dx, int dy, QRgb color, const QRect& clip) const {
  const int left = std::max(clip.left(), dx), right = std::min(clip.right() + 1, dx + lineWidth_);
  const int top = std::max(clip.top(), dy), bottom = std::min(clip.bottom() + 1, dy + lineWidth_);
  if (top >= bottom) return;
  fillBlock(pixels + top * stride_ + left, pixels + bottom * stride_ + left, stride_, right - left, color);
}

void BoardCanvas::paintSquare(const Board& board, Square square) {
  const auto index = static_cast<std::size_t>(square.index());
  const SquareState state = board.state(square), before = painted_[index];
  // Most of a search's steps change a square's lines alone, or put its
  // queen down or take it up: only the pixels that change are redrawn, to
  // the same picture as a whole square drawn afresh, at a cost that grows
  // with the lines' length and the queen's pixels, not the square's area.
  if (!paintedOnce_.test(index)) {
    paintSquareFully(board, square);
    return;
  }
  painted_[index] = state;
  const int size = squareSize_;
  const int x = square.column() * size, y = square.row() * size;
  const QRgb background = BoardColors::squareColors[(square.column() ^ square.row()) & 1];
  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());
  const QRect own(QPoint(device(x), device(y)), QPoint(device(x + size) - 1, device(y + size) - 1));
  // The lines no longer there, and the top-left pixel, where the square
  // above's rising line may end, go back to the square's colour; a queen
  // taken up leaves the square's colour where it was. A queen put down, or
  // one that a removed line crossed, is copied in again. Then the lines
  // added, the falling line through that pixel, and where a line or the
  // queen went or came, every line; and the rising line's first pixel, on
  // the square below, as a whole square's drawing puts it there again.
  const auto removed = static_cast<uint8_t>(before.lines & ~state.lines);
  const auto added = static_cast<uint8_t>(state.lines & ~before.lines);
  paintLines(pixels, x, y, removed, background, own);
  dot(pixels, device(x), device(y), background, own);
  const bool queenChanged = state.hasQueen != before.hasQueen;
  if (state.hasQueen && (queenChanged || removed != 0)) paintQueen(pixels, x, y, nullptr);
  if (queenChanged && !state.hasQueen) paintQueen(pixels, x, y, &background);
  const uint8_t falling = LineBits(Line::Falling);
  const auto drawn =
      static_cast<uint8_t>(removed != 0 || queenChanged ? state.lines : (added | (state.lines & falling)));
  paintLines(pixels, x, y, drawn, BoardColors::coverLine, own);
  if (state.coveredAlong(Line::Rising)) paintRisingLineStart(pixels, x, y);
}

void BoardCanvas::paintQueen(QRgb* pixels, int x, int y, const QRgb* erase) const {
  // The sprite is at device resolution: copied pixel for pixel, in the
  // middle of the square's device pixels (5 pixels in on 8 x 8 at 100 %).
  const int size = squareSize_;
  const int squareLeft = device(x), squareTop = device(y);
  const int width = queenSprite_.width(), height = queenSprite_.height();
  const int left = squareLeft + (device(x + size) - squareLeft - width) / 2;
  const int top = squareTop + (device(y + size) - squareTop - height) / 2;
  const int stride = stride_;
  const std::vector<QRgb>& shaded = queenPixels_[static_cast<std::size_t>((x / size ^ y / size) & 1)];
  for (const SpriteRun& run : queenRuns_) {
    if (top + run.row >= pixels_) break;
    const QRgb* const src = shaded.data() + run.offset;
    const int count = std::min(run.count, pixels_ - (left + run.first));
    if (count <= 0) continue;
    QRgb* const target = pixels + (top + run.row) * stride + left + run.first;
    if (erase)
      std::fill(target, target + count, *erase);
    else
      std::copy(src, src + count, target);
  }
}

void BoardCanvas::paintRisingLineStart(QRgb* pixels, int x, int y) const {
  dot(pixels, device(x), device(y + squareSize_), BoardColors::coverLine, QRect(0, 0, pixels_, pixels_));
}

void BoardCanvas::paintSquareFully(const Board& board, Square square) {
  const SquareState state = board.state(square);
  painted_[static_cast<std::size_t>(square.index())] = state;
  paintedOnce_.set(static_cast<std::size_t>(square.index()));
  const int size = squareSize_;
  const int x = square.column() * size;
  const int y = square.row() * size;

  QRgb* const pixels = reinterpret_cast<QRgb*>(image_.bits());  // detaches here, once, if the image is shared
  const QRect buffer(0, 0, pixels_, pixels_);
  fill(pixels, x, y, x + size, y + size, BoardColors::squareColors[(square.column() ^ square.row()) & 1], buffer);

  if (state.hasQueen) paintQueen(pixels, x, y, nullptr);
  // Inside the square, where pixels thinner than a device pixel are widened
  // to one; all but the rising line's first pixel, which lies on the square below.
  const QRect own(QPoint(device(x), device(y)), QPoint(device(x + size) - 1, device(y + size) - 1));
  paintLines(pixels, x, y, state.lines, BoardColors::coverLine, own);
  if (state.coveredAlong(Line::Rising)) paintRisingLineStart(pixels, x, y);
}

void BoardCanvas::paintLines(QRgb* pixels, int x, int y, uint8_t lines, QRgb color, const QRect& clip) const {
  const SquareState along{false, lines};
  // Lines of lineWidth_ device pixels, the same in every square: through the
  // middle pixel's first device pixel, and corner to corner in dots a line's
  // width apart (pixel by pixel at zoom 1 and 100 %); the end point is left
  // out, as a line-to does.
  const int size = squareSize_;
  const int middle = size / 2;
  const int left = device(x), top = device(y);
  const int width = device(x + size) - left, height = device(y + size) - top;
  const int w = lineWidth_;
  if (along.coveredAlong(Line::Row)) {
    const int row = std::max(clip.top(), device(y + middle)), end = std::min(clip.bottom() + 1, device(y + middle) + w);
    if (row < end) fillBlock(pixels + row * stride_ + left, pixels + end * stride_ + left, stride_, width, color);
  }
  if (along.coveredAlong(Line::Column)) {
    const int column = device(x + middle);
    const int right = std::min(clip.right() + 1, column + w);
    fillBlock(pixels + top * stride_ + column, pixels + (top + height) * stride_ + column, stride_, right - column, color);
  }
  const bool rising = along.coveredAlong(Line::Rising), falling = along.coveredAlong(Line::Falling);
  if (!rising && !falling) return;
  const int dots = std::max(1, (std::max(width, height) + w - 1) / w);
  for (int k = 0; k < dots; ++k) {
    const int across = left + k * width / dots, down = k * height / dots;
    if (rising && k > 0) dot(pixels, across, top + height - down, color, clip);  // at k = 0 on the square below
    if (falling) dot(pixels, across, top + down, color, clip);
  }
}

void BoardCanvas::paintBoard(const Board& board) {
  for (int i = 0; i < board.squareCount(); ++i) paintSquareFully(board, board.square(i));  // row by row
}
