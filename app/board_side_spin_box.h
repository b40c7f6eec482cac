// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board's size: a number box from 1 to 26 that shows "8 × 8", typed
// digit by digit (1 then 1: 11). A typed side is told to screen readers
// once, when no further digit can change it ("26 × 26").
#pragma once

#include "app/number_spin_box.h"

class BoardSideSpinBox : public NumberSpinBox {
  Q_OBJECT

 public:
  explicit BoardSideSpinBox(QWidget* parent = nullptr);

 protected:
  QString textFromValue(int value) const override;
  int valueFromText(const QString& text) const override;
  QValidator::State validate(QString& text, int& pos) const override;
};
