#include "view/board_view.h"

#include "view/board_accessible.h"
#include "view/queen_picture.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

BoardView::BoardView(const Puzzle& puzzle, QImage picture, QImage largePicture, QWidget* parent)
    : QWidget(parent),
      puzzle_(puzzle),
      picture_(std::move(picture)),
      largePicture_(std::move(largePicture)),
      canvas_(QueenSprite(picture_, largePicture_, devicePixelRatioF()), devicePixelRatioF()) {
  static const bool factoryInstalled = (QAccessible::installFactory(BoardAccessibleFactory), true);
  Q_UNUSED(factoryInstalled);
  setAccessibleName(QStringLiteral("board"));
  setFixedSize(BoardCanvas::BoardSize, BoardCanvas::BoardSize);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the buffer covers every pixel
}

void BoardView::PaintCell(uint8_t col, uint8_t row) {
  canvas_.PaintCell(puzzle_, col, row);
  if (QAccessible::isActive()) AnnounceSquare(col, row);  // a screen reader is listening
  // The screen follows at the next event processing; ask once per square.
  const uint64_t bit = uint64_t{1} << ((row - 1) * 8 + (col - 1));
  if ((pendingSquares_ & bit) == 0) {
    pendingSquares_ |= bit;
    update(BoardCanvas::CellArea(col, row));
  }
}

void BoardView::AnnounceSquare(uint8_t col, uint8_t row) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(this);
  if (QAccessibleInterface* cell = board ? board->child((row - 1) * 8 + (col - 1)) : nullptr) {
    QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void BoardView::PaintBoard() {
  canvas_.PaintBoard(puzzle_);
  pendingSquares_ = ~uint64_t{0};
  update();
}

void BoardView::FollowPixelRatio() {
  const qreal ratio = devicePixelRatioF();
  if (ratio == canvas_.ratio()) return;
  canvas_ = BoardCanvas(QueenSprite(picture_, largePicture_, ratio), ratio);
  canvas_.PaintBoard(puzzle_);
}

void BoardView::paintEvent(QPaintEvent*) {
  FollowPixelRatio();
  pendingSquares_ = 0;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), canvas_.image());  // clipped to the region that needs it
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), event->buttons(), event->modifiers(), false, p.x(), p.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  emit mouseDown(event->button(), event->buttons(), event->modifiers(), true, p.x(), p.y());
}
