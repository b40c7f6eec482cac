// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's box for a small whole number (the queens, the board's side),
// in a look of its own that grows with the window's zoom
// (ZoomedSpinBoxStyle). Digits type the number: a second digit soon after a
// first makes a two-digit number where the box goes that far (1 then 3: 13
// where 13 is in range). Where it does, a typed number is told to screen
// readers once, when no further digit can change it. Up/Down and PgUp/PgDn
// step it, as the wheel does. A key that would go past a limit tells a
// screen reader the limit. Letters are left to the window's shortcuts.
#pragma once

#include <QElapsedTimer>
#include <QSpinBox>
#include <QTimer>

#include "app/zoomed_spin_box_style.h"

class NumberSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit NumberSpinBox(QWidget* parent = nullptr);

  // Width of the arrow buttons at the right edge, at zoom 1.
  static constexpr int ArrowWidth = ZoomedSpinBoxStyle::ArrowWidth;

  // The window's zoom: the arrows, their buttons and the focus frame grow with it.
  void setZoom(qreal zoom);
  qreal zoom() const { return style_->zoom(); }
  // The arrow buttons' width at the zoom.
  int arrowWidth() const { return style_->arrowWidth(); }

 signals:
  // Words for screen readers only: the limit a key stopped at, or a number
  // typed once it is complete.
  void readerNotice(const QString& words);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Says the limit when a step of the key, or a value typed, would pass it;
  // true when it did.
  bool noticeLimit(QKeyEvent* event);
  bool noticeLimit(int typedValue);
  // Takes a digit key into the number typed.
  void typeDigit(int digit);

  ZoomedSpinBoxStyle* style_;
  int lastDigitValue_ = -1;  // the number the last digit typed, while a second may follow
  QElapsedTimer sinceDigit_;
  QTimer typedValueSettles_;  // ends the wait for a second digit
};
