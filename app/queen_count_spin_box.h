// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The number of queens the search may use: a spin box from 1 to the board's
// side, drawn as a sunken number with a pair of arrow buttons to its right.
// Digits type the number: a second digit soon after a first makes a
// two-digit number where the box goes that far (1 then 3: 13 on a board of
// 13 × 13 or more). Where it does, a typed number is told to screen readers
// once, when no further digit can change it. Up/Down and PgUp/PgDn step it,
// as the wheel does. A key that would go past a limit tells a screen reader
// the limit.
#pragma once

#include <QElapsedTimer>
#include <QSpinBox>
#include <QTimer>

class QueenCountSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit QueenCountSpinBox(QWidget* parent = nullptr);

  // Width of the arrow buttons at the right edge, at zoom 1.
  static constexpr int ArrowWidth = 16;

  // The window's zoom: the arrows, their buttons and the focus frame grow with it.
  void setZoom(qreal zoom);
  qreal zoom() const { return zoom_; }
  // The arrow buttons' width at the zoom.
  int arrowWidth() const { return qRound(ArrowWidth * zoom_); }

 signals:
  // Words for screen readers only, of a key that changed nothing: the limit it stopped at.
  void readerNotice(const QString& words);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Says the limit when a step of the key, or a value typed, would pass it;
  // true when it did.
  bool noticeLimit(QKeyEvent* event);
  bool noticeLimit(int typedValue);

 private:
  // Takes a digit key into the number typed.
  void typeDigit(int digit);

  qreal zoom_ = 1.0;
  int lastDigitValue_ = -1;  // the number the last digit typed, while a second may follow
  QElapsedTimer sinceDigit_;
  QTimer typedValueSettles_;  // ends the wait for a second digit
};
