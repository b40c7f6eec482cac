// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/board_side_spin_box.h"

#include "core/square.h"

BoardSideSpinBox::BoardSideSpinBox(QWidget* parent) : NumberSpinBox(parent) {
  setRange(MinSide, MaxSide);
  setValue(ClassicSide);
}

QString BoardSideSpinBox::textFromValue(int value) const { return tr("%1 × %1").arg(value); }

int BoardSideSpinBox::valueFromText(const QString& text) const {
  QString digits;
  for (const QChar c : text) {
    if (!c.isDigit()) break;
    digits += c;
  }
  return digits.toInt();
}

QValidator::State BoardSideSpinBox::validate(QString& text, int&) const {
  const int value = valueFromText(text);
  if (text == textFromValue(value) && value >= minimum() && value <= maximum()) return QValidator::Acceptable;
  return QValidator::Intermediate;
}
