// The board widget: back buffer on screen, square by square, and presses as squares.
#include "view/board_view.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "view/board_accessible.h"
#include "view/queen_picture.h"

BoardView::BoardView(const Board& board, QImage picture, QImage largePicture, QWidget* parent)
    : QWidget(parent),
      board_(board),
      picture_(std::move(picture)),
      largePicture_(std::move(largePicture)),
      canvas_(QueenSprite(picture_, largePicture_, devicePixelRatioF()), devicePixelRatioF()) {
  static const bool factoryInstalled = (QAccessible::installFactory(BoardAccessibleFactory), true);
  Q_UNUSED(factoryInstalled);
  setAccessibleName(tr("board"));
  setFixedSize(BoardCanvas::BoardSize, BoardCanvas::BoardSize);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the buffer covers every pixel
}

void BoardView::paintSquare(Square square) {
  canvas_.paintSquare(board_, square);
  if (QAccessible::isActive()) announceSquare(square);  // a screen reader is listening
  // The screen follows at the next event processing; ask once per square.
  if ((pendingSquares_ & square.bit()) == 0) {
    pendingSquares_ |= square.bit();
    update(BoardCanvas::squareArea(square));
  }
}

void BoardView::announceSquare(Square square) {
  QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(this);
  if (QAccessibleInterface* squareInterface = boardInterface ? boardInterface->child(square.index()) : nullptr) {
    QAccessibleEvent event(squareInterface, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
}

void BoardView::repaintBoard() {
  canvas_.paintBoard(board_);
  pendingSquares_ = ~uint64_t{0};
  update();
}

void BoardView::followPixelRatio() {
  const qreal ratio = devicePixelRatioF();
  if (ratio == canvas_.ratio()) return;
  canvas_ = BoardCanvas(QueenSprite(picture_, largePicture_, ratio), ratio);
  canvas_.paintBoard(board_);
}

void BoardView::paintEvent(QPaintEvent*) {
  followPixelRatio();
  pendingSquares_ = 0;
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), canvas_.image());  // clipped to the region that needs it
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // The buttons held include the one just pressed: the left one alone.
  const bool plainLeftPress = event->buttons() == Qt::LeftButton &&
                              (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (!plainLeftPress) return;
  if (const auto square = BoardCanvas::squareAt(event->position().toPoint())) emit squarePressed(*square);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent*) {
  // The second press of a double click does nothing, so rapid clicks act on every other one.
}
