// The board widget: shows the back buffer, redraws the squares the board
// changes, and reports a plain left press on a square.
#pragma once

#include <QWidget>

#include "core/board.h"
#include "view/board_canvas.h"

class BoardView : public QWidget, public SquarePainter {
  Q_OBJECT

 public:
  // picture: the queen, 50 x 50; largePicture: the same drawn at 100 x 100,
  // for screens with more than one device pixel per logical pixel.
  BoardView(const Board& board, QImage picture, QImage largePicture, QWidget* parent = nullptr);

  // Draws square into the back buffer now; the screen follows at the next
  // event processing.
  void paintSquare(Square square) override;
  // Draws every square again (after the board was emptied).
  void repaintBoard();

  const QImage& backBuffer() const { return canvas_.image(); }
  const Board& board() const { return board_; }

 signals:
  // A press of the left button alone, with no modifier key, on square. The
  // second press of a double click is not one.
  void squarePressed(Square square);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Tells a screen reader that the square's description changed.
  void announceSquare(Square square);
  // A new back buffer when the screen's pixel ratio is not the buffer's.
  void followPixelRatio();

  const Board& board_;
  QImage picture_, largePicture_;
  BoardCanvas canvas_;
  uint64_t pendingSquares_ = 0;  // squares already queued for the next repaint
};
