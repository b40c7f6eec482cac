// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The number of queens the search may use: a spin box from 1 to 8, drawn as
// a sunken number with a pair of arrow buttons to its right. A digit key
// sets the number; Up/Down and PgUp/PgDn step it, as the wheel does.
#pragma once

#include <QSpinBox>

class QueenCountSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  explicit QueenCountSpinBox(QWidget* parent = nullptr);

  // Width of the arrow buttons at the right edge.
  static constexpr int ArrowWidth = 16;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
