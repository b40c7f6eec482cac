// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/number_spin_box.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/restyle.h"

namespace {

// How long a first digit waits for a second.
constexpr qint64 kSecondDigitMs = 1000;

}  // namespace

void NumberSpinBox::setZoom(qreal zoom) {
  if (zoom == style_->zoom()) return;
  style_->setZoom(zoom);
  Restyle(this);  // the number's field follows the arrows' new width
}

NumberSpinBox::NumberSpinBox(QWidget* parent)
    : QSpinBox(parent), style_(new ZoomedSpinBoxStyle(QStringLiteral("Fusion"))) {
  style_->setParent(this);
  setStyle(style_);
  setWrapping(false);
  setAlignment(Qt::AlignCenter);
  setFrame(false);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(false);
  // The number sits on the window's own colour, as a label's would.
  QPalette pal = lineEdit()->palette();
  pal.setColor(QPalette::Base, pal.color(QPalette::Window));
  lineEdit()->setPalette(pal);
  // A line edit keeps a margin a label does not; this puts the number where the label had it.
  lineEdit()->setTextMargins(2, 0, 0, 0);
  typedValueSettles_.setSingleShot(true);
  typedValueSettles_.setInterval(static_cast<int>(kSecondDigitMs));
  connect(&typedValueSettles_, &QTimer::timeout, this, [this] { emit readerNotice(textFromValue(value())); });
}

bool NumberSpinBox::event(QEvent* event) {
  // A letter is no input here: the window's letter keys work in the box too.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() == 1 && key->text().front().isLetter() &&
        (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
      event->ignore();
      return true;
    }
  }
  return QSpinBox::event(event);
}

bool NumberSpinBox::noticeLimit(QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp;
  const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown;
  if (up && value() == maximum()) emit readerNotice(tr("largest: %1").arg(textFromValue(maximum())));
  else if (down && value() == minimum()) emit readerNotice(tr("smallest: %1").arg(textFromValue(minimum())));
  else return false;
  return true;
}

bool NumberSpinBox::noticeLimit(int typedValue) {
  if (typedValue > maximum()) emit readerNotice(tr("largest: %1").arg(textFromValue(maximum())));
  else if (typedValue < minimum()) emit readerNotice(tr("smallest: %1").arg(textFromValue(minimum())));
  else return false;
  return true;
}

void NumberSpinBox::keyPressEvent(QKeyEvent* event) {
  // A digit sets the number outright, wherever the text cursor stands;
  // one out of range changes nothing.
  const QString typed = event->text();
  const bool digit = typed.size() == 1 && typed.front().isDigit() &&
                     (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
  if (digit) {
    typeDigit(typed.front().digitValue());
    return;
  }
  lastDigitValue_ = -1;
  if (typedValueSettles_.isActive()) {  // the number typed is complete: said now
    typedValueSettles_.stop();
    emit readerNotice(textFromValue(value()));
  }
  noticeLimit(event);
  QSpinBox::keyPressEvent(event);
}

void NumberSpinBox::typeDigit(int digit) {
  int typed = digit;
  if (lastDigitValue_ > 0 && sinceDigit_.isValid() && sinceDigit_.elapsed() < kSecondDigitMs &&
      lastDigitValue_ * 10 + digit <= maximum())
    typed = lastDigitValue_ * 10 + digit;
  lastDigitValue_ = typed < 10 ? typed : -1;
  sinceDigit_.start();
  typedValueSettles_.stop();
  if (!noticeLimit(typed)) {
    setValue(typed);
    // A box of one-digit numbers says nothing more than its new value.
    if (maximum() >= 10) {
      if (lastDigitValue_ > 0 && lastDigitValue_ * 10 <= maximum())
        typedValueSettles_.start();  // a second digit may follow
      else
        emit readerNotice(textFromValue(typed));
    }
  }
  selectAll();
}
