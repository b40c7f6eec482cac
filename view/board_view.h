// The paint box: shows the back buffer, redraws the squares the model
// changes, and reports mouse presses on the board.
#pragma once

#include <QWidget>

#include "core/puzzle.h"
#include "view/board_canvas.h"

class BoardView : public QWidget, public CellPainter {
  Q_OBJECT

 public:
  // picture: the queen, 50 x 50; largePicture: the same drawn at 100 x 100,
  // for screens with more than one device pixel per logical pixel.
  BoardView(const Puzzle& puzzle, QImage picture, QImage largePicture, QWidget* parent = nullptr);

  void PaintCell(uint8_t col, uint8_t row) override;
  void PaintBoard();

  const QImage& backBuffer() const { return canvas_.image(); }
  const Puzzle& puzzle() const { return puzzle_; }

 signals:
  // A press on the board at pixel (x, y); doubleClick marks the second press of a double click.
  void mouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                 bool doubleClick, int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;  // PaintBox1Paint
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Tells a screen reader that the square's description changed.
  void AnnounceSquare(uint8_t col, uint8_t row);
  // A new back buffer when the screen's pixel ratio is not the buffer's.
  void FollowPixelRatio();

  const Puzzle& puzzle_;
  QImage picture_, largePicture_;
  BoardCanvas canvas_;
  uint64_t pendingSquares_ = 0;  // squares already queued for the next repaint
};
