// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board widget: shows the back buffer, redraws the squares the board
// changes, reports a plain left press on a square, and lets the keyboard
// move a cursor over the squares and play the one under it.
#pragma once

#include <QWidget>
#include <array>
#include <bitset>
#include <functional>

#include "core/board.h"
#include "view/board_canvas.h"
#include "view/board_reader_news.h"

class BoardView : public QWidget, public SquarePainter {
  Q_OBJECT

 public:
  // picture: the queen, 50 x 50; largePicture: the same drawn at 100 x 100,
  // for screens with more than one device pixel per logical pixel.
  BoardView(const Board& board, QImage picture, QImage largePicture, QWidget* parent = nullptr);

  // Notes that square changed; it is drawn at drawChangedSquares(). A board
  // may change a square many times between two frames: it is drawn once.
  void paintSquare(Square square) override;
  // Draws the squares noted since the last time into the back buffer; the
  // screen follows at the next event processing. A screen reader hears of
  // each at once, or when held, at announceChanges().
  void drawChangedSquares();
  // Whether squares changed that are not drawn yet.
  bool hasChangedSquares() const { return changedSquares_.any(); }
  // Draws every square again (after the board was emptied).
  void repaintBoard();
  // Takes the board's side: the widget becomes side squares of
  // ⌊480 / side⌋ pixels each way (at zoom 1), the cursor stays on the board.
  void followBoardSide();
  // Draws the board zoom times as large as at zoom 1, as sharp as ever.
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }

  // While held, the squares' news for screen readers is gathered, once per
  // square, until announceChanges() sends it and ends the hold. A search
  // holds it from start to end: a reader hears of its progress from the
  // status line, and of the board once it stops; its thousands of steps
  // would otherwise flood the accessibility bus and keep readers behind.
  // The cursor's square is told of at once when the cursor moves onto it.
  void holdAnnouncements() { readerNews_.hold(); }
  void announceChanges();

  // The keyboard's square: shown while the board has focus, moved by the
  // arrow keys and by a press on a square.
  Square cursorSquare() const { return cursor_; }
  void setCursorSquare(Square square);
  // Plays square as a press on it does: squarePressed is emitted and the
  // cursor goes there.
  void pressSquare(Square square);
  // Whether the last press moved a screen reader's focus to its square (a
  // reader's own press on another square while the board has focus): the
  // reader then speaks the square, as it is after the press, with the focus.
  bool pressMovedReaderFocus() const { return pressMovedReaderFocus_; }

  // What a screen reader finds as the board's description, asked for only
  // when a reader asks, so that a search's progress is there on request and
  // never sent unasked.
  void setReaderDescription(std::function<QString()> description) { readerDescription_ = std::move(description); }
  QString readerDescription() const { return readerDescription_ ? readerDescription_() : QString(); }

  const QImage& backBuffer() const { return canvas_.image(); }
  const BoardCanvas& canvas() const { return canvas_; }
  const Board& board() const { return board_; }

 signals:
  // A press of the left button alone, with no modifier key, on square, or
  // Space or Return on the cursor's square. The second press of a double
  // click is not one.
  void squarePressed(Square square);
  // Words for screen readers only, of a key that changed nothing on the
  // board: the cursor stopped at its edge.
  void readerNotice(const QString& words);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Makes the cursor's square the screen reader's focus, when the board has focus.
  void announceCursor();
  // A new back buffer when the screen's pixel ratio is not the buffer's.
  void followPixelRatio();
  // A back buffer for the screen's pixel ratio and the board's side, drawn when draw.
  BoardCanvas makeCanvas(bool draw = true) const;

  const Board& board_;
  QImage picture_, largePicture_;
  qreal zoom_ = 1.0;
  BoardCanvas canvas_;
  BoardReaderNews readerNews_;
  std::bitset<MaxSquareCount> changedSquares_;      // told of by the board, not drawn yet
  std::bitset<MaxSquareCount> pendingSquares_;      // squares already queued for the next repaint
  bool pressMovedReaderFocus_ = false;
  Square cursor_;  // the top-left square at first
  std::function<QString()> readerDescription_;  // the board's description for readers, asked for
};
