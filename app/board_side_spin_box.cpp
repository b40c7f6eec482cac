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
  typedSideSettles_.setSingleShot(true);
  typedSideSettles_.setInterval(static_cast<int>(kSecondDigitMs));
  connect(&typedSideSettles_, &QTimer::timeout, this, [this] { emit readerNotice(textFromValue(value())); });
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
    if (typedSideSettles_.isActive()) {  // the side typed is complete: said now
      typedSideSettles_.stop();
      emit readerNotice(textFromValue(value()));
    }
    noticeLimit(event);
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
  typedSideSettles_.stop();
  if (!noticeLimit(value)) {
    setValue(value);
    if (lastDigitValue_ > 0 && lastDigitValue_ * 10 <= maximum())
      typedSideSettles_.start();  // a second digit may follow
    else
      emit readerNotice(textFromValue(value));
  }
  selectAll();
}
