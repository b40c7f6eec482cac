// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/covering_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "core/board.h"
#include "view/board_canvas.h"
#include "view/board_colors.h"
#include "view/board_frame.h"
#include "view/queen_picture.h"

namespace {

// One square as the window's back buffer has it, as shapes: the fill, the
// queen in the middle, one grey line a pixel wide per covering direction,
// through the middle pixel row or column, or corner to corner.
void DrawSquare(QPainter& painter, const Board& board, Square square, int size) {
  const QRectF area(square.column() * size, square.row() * size, size, size);
  painter.fillRect(area, QColor::fromRgb(BoardColors::squareColors[(square.column() ^ square.row()) & 1]));
  const SquareState state = board.state(square);
  if (state.hasQueen) {
    const int queen = BoardCanvas::queenSizeFor(size);
    painter.save();
    painter.translate(area.left() + (size - queen) / 2.0, area.top() + (size - queen) / 2.0);
    painter.scale(queen / 50.0, queen / 50.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(QueenOutline());
    painter.restore();
  }
  const QColor grey = QColor::fromRgb(BoardColors::coverLine);
  if (state.coveredAlong(Line::Row)) painter.fillRect(QRectF(area.left(), area.top() + size / 2, size, 1), grey);
  if (state.coveredAlong(Line::Column)) painter.fillRect(QRectF(area.left() + size / 2, area.top(), 1, size), grey);
  painter.setPen(QPen(grey, 1.0, Qt::SolidLine, Qt::FlatCap));
  if (state.coveredAlong(Line::Rising)) painter.drawLine(area.bottomLeft(), area.topRight());
  if (state.coveredAlong(Line::Falling)) painter.drawLine(area.topLeft(), area.bottomRight());
}

}  // namespace

namespace {

// Draws the picture into device (open for writing); false with a reason in error.
bool DrawInto(QIODevice& device, int side, std::span<const std::pair<int, int>> queens, const QString& name,
              std::string& error) {
  if (side < 1 || side > MaxSide) {
    error = QStringLiteral("the board's side must be 1 to %1, not %2").arg(MaxSide).arg(side).toStdString();
    return false;
  }
  Board board(side);
  for (const auto& [column, row] : queens) {
    const QString square = QStringLiteral("(%1,%2)").arg(column).arg(row);
    const auto at = Square::tryAt(column, row, side);
    if (!at) {
      error = QStringLiteral("square %1 is not on a %2-by-%2 board").arg(square).arg(side).toStdString();
      return false;
    }
    if (board.state(*at).hasQueen) {
      error = QStringLiteral("square %1 has two queens").arg(square).toStdString();
      return false;
    }
    board.placeQueen(*at);
  }
  const int size = BoardCanvas::squareSizeFor(side);
  const int edge = BoardCanvas::boardSizeFor(side);
  const int framed = edge + 4;  // the window's double frame, two pixels each side
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  svg.setSize(QSize(framed, framed));
  svg.setViewBox(QRect(0, 0, framed, framed));
  svg.setTitle(QStringLiteral("%1 queens on a %2 × %2 board").arg(queens.size()).arg(side));
  QPainter painter;
  if (!painter.begin(&svg)) {
    error = QStringLiteral("cannot draw %1").arg(name).toStdString();
    return false;
  }
  DrawBoardFrame(painter, QRect(2, 2, edge, edge));
  painter.translate(2, 2);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < board.squareCount(); ++i) DrawSquare(painter, board, board.square(i), size);
  painter.end();
  return true;
}

}  // namespace

bool WriteCoveringSvg(int side, std::span<const std::pair<int, int>> queens, const std::string& path,
                      std::string& error) {
  const QString fileName = QString::fromStdString(path);
  QByteArray text;
  QBuffer buffer(&text);
  buffer.open(QIODevice::WriteOnly);
  if (!DrawInto(buffer, side, queens, fileName, error)) return false;
  QSaveFile file(fileName);  // a temporary beside it, renamed over it on commit
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
    error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString()).toStdString();
    return false;
  }
  return true;
}

bool DrawCoveringSvg(int side, std::span<const std::pair<int, int>> queens, std::string& svg, std::string& error) {
  QByteArray text;
  QBuffer buffer(&text);
  buffer.open(QIODevice::WriteOnly);
  if (!DrawInto(buffer, side, queens, QStringLiteral("the picture"), error)) return false;
  svg = text.toStdString();
  return true;
}
