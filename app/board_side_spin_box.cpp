// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/board_side_spin_box.h"

#include <QKeyEvent>

#include "core/square.h"

namespace {
// How long a first digit waits for a second.
constexpr qint64 kSecondDigitMs = 1000;
}  // namespace

BoardSideSpinBox::BoardSideSpinBox(QWidget* parent) : QueenCountSpinBox(parent) {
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

void BoardSideSpinBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool digit = typed.size() == 1 && typed.front().isDigit() &&
                     (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
  if (!digit) {
    lastDigitValue_ = -1;
    QSpinBox::keyPressEvent(event);
    return;
  }
  const int single = typed.front().digitValue();
  int value = single;
  if (lastDigitValue_ > 0 && sinceDigit_.isValid() && sinceDigit_.elapsed() < kSecondDigitMs &&
      lastDigitValue_ * 10 + single <= maximum())
    value = lastDigitValue_ * 10 + single;
  lastDigitValue_ = value < 10 ? value : -1;
  sinceDigit_.start();
  if (value >= minimum() && value <= maximum()) setValue(value);
  selectAll();
}
