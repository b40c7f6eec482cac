// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The number of queens the search may use: a number box from 1 to the
// board's side (the window moves the top with the board), shown as the
// number alone.
#pragma once

#include "app/number_spin_box.h"

class QueenCountSpinBox : public NumberSpinBox {
  Q_OBJECT

 public:
  // From 1 to the classic board's side, at 1.
  explicit QueenCountSpinBox(QWidget* parent = nullptr);
};
