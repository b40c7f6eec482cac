// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/covering_svg.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include "core/board.h"
#include "notation/board_notation.h"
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

// "a" or "an" before a side's number, as it is read out: eight, eleven and
// eighteen begin with a vowel.
QString ArticleFor(int side) { return side == 8 || side == 11 || side == 18 ? QStringLiteral("an") : QStringLiteral("a"); }

// The files' letters under the board and the ranks' numbers left of it,
// centred on their squares, in the frame's colour.
void DrawLabels(QPainter& painter, int side, int size, int space, int boardTop, int boardLeft) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(8, std::min(16, size / 2)));
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(BoardColors::frame));
  const int edge = side * size;
  for (int i = 0; i < side; ++i) {
    const QRectF file(boardLeft + i * size, boardTop + edge + 2, size, space - 2);
    painter.drawText(file, Qt::AlignHCenter | Qt::AlignVCenter, QString(QLatin1Char(notation::FileName(i))));
    const QRectF rank(0, boardTop + i * size, space - 2, size);
    painter.drawText(rank, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(side - i));
  }
}

}  // namespace

std::string CoveringSvgTitle(int side, int queens) {
  const QString board = QStringLiteral("%1 %2 × %2 board").arg(ArticleFor(side)).arg(side);
  return (queens == 1 ? QStringLiteral("1 queen on %1").arg(board) : QStringLiteral("%1 queens on %2").arg(queens).arg(board))
      .toStdString();
}

int CoveringSvgLabelSpace(int side) { return std::max(12, std::min(22, BoardCanvas::squareSizeFor(side) / 2 + 6)); }

bool DrawCoveringSvg(int side, std::span<const std::pair<int, int>> queens, std::string& svgText, std::string& error,
                     bool labels) {
  if (side < 1 || side > MaxSide) {
    error = QStringLiteral("the board's side must be 1 to %1, not %2").arg(MaxSide).arg(side).toStdString();
    return false;
  }
  Board board(side);
  for (const auto& [column, row] : queens) {
    const QString name = QStringLiteral("(%1,%2)").arg(column).arg(row);
    const auto square = Square::tryAt(column, row, side);
    if (!square) {
      error = QStringLiteral("square %1 is not on %2 %3-by-%3 board").arg(name, ArticleFor(side)).arg(side).toStdString();
      return false;
    }
    if (board.state(*square).hasQueen) {
      error = QStringLiteral("square %1 has two queens").arg(name).toStdString();
      return false;
    }
    board.placeQueen(*square);
  }

  const int size = BoardCanvas::squareSizeFor(side);
  const int edge = BoardCanvas::boardSizeFor(side);
  const int framed = edge + 4;  // the window's double frame, two pixels each side
  const int space = labels ? CoveringSvgLabelSpace(side) : 0;
  const QSize picture(framed + space, framed + space);
  QBuffer drawn;
  drawn.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&drawn);
  svg.setSize(picture);
  svg.setViewBox(QRect(QPoint(0, 0), picture));
  svg.setTitle(QString::fromStdString(CoveringSvgTitle(side, static_cast<int>(queens.size()))));
  QPainter painter;
  if (!painter.begin(&svg)) {
    error = "cannot draw the picture";
    return false;
  }
  DrawBoardFrame(painter, QRect(space + 2, 2, edge, edge));
  painter.setRenderHint(QPainter::Antialiasing);
  if (labels) DrawLabels(painter, side, size, space, 2, space + 2);
  painter.translate(space + 2, 2);
  for (int i = 0; i < board.squareCount(); ++i) DrawSquare(painter, board, board.square(i), size);
  painter.end();
  // The generator gives the size in millimetres at its resolution: the
  // picture's size is its pixels.
  QString text = QString::fromUtf8(drawn.data());
  static const QRegularExpression sizeInMm(QStringLiteral(R"((<svg[^>]*?)\bwidth="[0-9.]+mm" height="[0-9.]+mm")"));
  // Where the board stands inside the frame, for a reader of the picture: x, y and its side.
  text.replace(sizeInMm, QStringLiteral(R"(\1width="%1px" height="%2px" data-board="%3 %4 %5")")
                             .arg(picture.width())
                             .arg(picture.height())
                             .arg(space + 2)
                             .arg(2)
                             .arg(edge));
  svgText = text.toStdString();
  return true;
}

bool WriteCoveringSvg(int side, std::span<const std::pair<int, int>> queens, const std::string& path,
                      std::string& error, bool labels) {
  std::string text;
  if (!DrawCoveringSvg(side, queens, text, error, labels)) return false;
  const QString fileName = QString::fromStdString(path);
  QSaveFile file(fileName);  // a temporary beside it, renamed over it on commit
  if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) !=
                                              static_cast<qint64>(text.size()) ||
      !file.commit()) {
    error = QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString()).toStdString();
    return false;
  }
  return true;
}
