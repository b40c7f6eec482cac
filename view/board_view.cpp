// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board widget: back buffer on screen, square by square, and presses
// and keys as squares; what a screen reader hears of them is BoardReaderNews'.
#include "view/board_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "view/accessible_factory.h"
#include "view/board_accessible.h"
#include "view/queen_picture.h"

namespace {

// The cursor: a frame in the palette's highlight colour inside the square,
// with a white line inside it, so that it shows on both square colours, on
// the cover lines and on a queen. Its lines are `unit` whole pixels wide
// (the zoom, rounded), so that they stay sharp.
void DrawCursor(QPainter& painter, QRect area, const QColor& highlight, int unit) {
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(highlight, 3 * unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  const qreal outer = 2.5 * unit, inner = 4.5 * unit;
  painter.drawRect(QRectF(area).adjusted(outer, outer, -outer, -outer));
  painter.setPen(QPen(Qt::white, unit, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(area).adjusted(inner, inner, -inner, -inner));
}

}  // namespace

BoardView::BoardView(const Board& board, QImage picture, QImage largePicture, QWidget* parent)
    : QWidget(parent),
      board_(board),
      picture_(std::move(picture)),
      largePicture_(std::move(largePicture)),
      canvas_(makeCanvas(false)),
      readerNews_(board, this) {  // drawn when the board is first cleared
  InstallAccessibleFactory<BoardAccessible, BoardView>();
  setAccessibleName(tr("board"));
  setFixedSize(canvas_.boardSize(), canvas_.boardSize());
  setAttribute(Qt::WA_OpaquePaintEvent);  // the buffer covers every pixel
  // Reached by Tab only: a click leaves the focus where it is, so that a
  // mouse user never sees the cursor.
  setFocusPolicy(Qt::TabFocus);
}

void BoardView::paintSquare(Square square) { changedSquares_.set(static_cast<std::size_t>(square.index())); }

void BoardView::drawChangedSquares() {
  const std::bitset<MaxSquareCount> changed = std::exchange(changedSquares_, {});
  if (changed.none()) return;
  for (int i = 0; i < board_.squareCount(); ++i) {
    const auto bit = static_cast<std::size_t>(i);
    if (!changed.test(bit)) continue;
    const Square square = board_.square(i);
    canvas_.paintSquare(board_, square);
    readerNews_.squareChanged(square);
    // The screen follows at the next event processing; ask once per square.
    if (!pendingSquares_.test(bit)) {
      pendingSquares_.set(bit);
      update(canvas_.squareArea(square));
    }
  }
}

void BoardView::announceChanges() { readerNews_.release(); }

void BoardView::announceCursor() {
  if (hasFocus() && QAccessible::isActive()) readerNews_.focusOn(cursor_);
}

void BoardView::repaintBoard() {
  changedSquares_.reset();
  canvas_.paintBoard(board_);
  pendingSquares_.set();
  update();
  readerNews_.everySquareChanged();
}

void BoardView::followBoardSide() {
  if (board_.side() == canvas_.side()) return;
  canvas_ = makeCanvas();
  setFixedSize(canvas_.boardSize(), canvas_.boardSize());
  cursor_ = board_.squareAt(std::min(cursor_.column(), board_.side() - 1), std::min(cursor_.row(), board_.side() - 1));
  readerNews_.boardReshaped();
  update();
}

void BoardView::setZoom(qreal zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  canvas_ = makeCanvas();
  setFixedSize(canvas_.boardSize(), canvas_.boardSize());
  update();
}

void BoardView::setCursorSquare(Square square) {
  if (square == cursor_) return;
  update(canvas_.squareArea(cursor_));
  cursor_ = square;
  update(canvas_.squareArea(cursor_));
  announceCursor();
}

void BoardView::pressSquare(Square square) {
  pressMovedReaderFocus_ = hasFocus() && QAccessible::isActive() && square != cursor_;
  emit squarePressed(square);
  setCursorSquare(square);  // after the move: the reader's focus arrives at the square as it is
}

BoardCanvas BoardView::makeCanvas(bool draw) const {
  const qreal ratio = devicePixelRatioF();
  const int side = board_.side();
  // The queen keeps its proportion to the square: 50 pixels in 60 on 8 × 8,
  // smoothly scaled once for each side, pixel ratio and zoom.
  BoardCanvas canvas(QueenSprite(picture_, largePicture_, ratio * zoom_,
                                 BoardCanvas::queenSizeFor(BoardCanvas::squareSizeFor(side))),
                     ratio, side, zoom_);
  if (draw) canvas.paintBoard(board_);
  return canvas;
}

void BoardView::followPixelRatio() {
  if (devicePixelRatioF() == canvas_.ratio()) return;
  canvas_ = makeCanvas();
}

void BoardView::paintEvent(QPaintEvent* event) {
  followPixelRatio();
  pendingSquares_ = 0;
  QPainter painter(this);
  // The squares that changed, a rectangle at a time: the whole buffer drawn
  // through the region would be copied in one large operation, which the
  // painter splits among threads at a cost that outweighs the copy. At a
  // fractional pixel ratio a rectangle's edges fall inside device pixels,
  // which a clip would round otherwise than the region is: there the buffer
  // is drawn through the region whole.
  if (canvas_.ratio() == std::floor(canvas_.ratio())) {
    for (const QRect& changed : event->region()) {
      painter.setClipRect(changed);
      painter.drawImage(QPoint(0, 0), canvas_.image());
    }
    painter.setClipping(false);
  } else {
    painter.drawImage(QPoint(0, 0), canvas_.image());  // clipped to the region that needs it
  }
  // Over the buffer, never into it: without focus the board is the buffer alone.
  if (hasFocus())
    DrawCursor(painter, canvas_.squareRect(cursor_), palette().color(QPalette::Active, QPalette::Highlight),
               std::max(1, qRound(zoom_)));
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // The buttons held include the one just pressed: the left one alone.
  const bool plainLeftPress = event->buttons() == Qt::LeftButton &&
                              (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (!plainLeftPress) return;
  if (const auto square = canvas_.squareAt(event->position())) pressSquare(*square);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent*) {
  // The second press of a double click does nothing, so rapid clicks act on every other one.
}

void BoardView::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  const int column = cursor_.column(), row = cursor_.row();
  const int last = board_.side() - 1;
  std::optional<Square> target;
  if (mods == Qt::NoModifier) {
    switch (event->key()) {
      // Arrows stop at the edges.
      case Qt::Key_Left: target = board_.squareAt(std::max(column - 1, 0), row); break;
      case Qt::Key_Right: target = board_.squareAt(std::min(column + 1, last), row); break;
      case Qt::Key_Up: target = board_.squareAt(column, std::max(row - 1, 0)); break;
      case Qt::Key_Down: target = board_.squareAt(column, std::min(row + 1, last)); break;
      // The ends of the row and of the column.
      case Qt::Key_Home: target = board_.squareAt(0, row); break;
      case Qt::Key_End: target = board_.squareAt(last, row); break;
      case Qt::Key_PageUp: target = board_.squareAt(column, 0); break;
      case Qt::Key_PageDown: target = board_.squareAt(column, last); break;
      case Qt::Key_Space:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A key held down plays the square once, as a held mouse button does.
        if (!event->isAutoRepeat()) pressSquare(cursor_);
        return;
      default: break;
    }
  } else if (mods == Qt::ControlModifier) {
    // The corners, as in a table.
    if (event->key() == Qt::Key_Home) target = board_.squareAt(0, 0);
    if (event->key() == Qt::Key_End) target = board_.squareAt(last, last);
  }
  if (!target) {
    QWidget::keyPressEvent(event);  // not the board's: passed on
    return;
  }
  // Seen, not heard: the cursor standing still.
  if (*target == cursor_) emit readerNotice(tr("edge of the board"));
  setCursorSquare(*target);
}

void BoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update(canvas_.squareArea(cursor_));
  // After the board's own focus news, which Qt sends once this returns.
  QTimer::singleShot(0, this, &BoardView::announceCursor);
}

void BoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update(canvas_.squareArea(cursor_));
}
