// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The spin box's look: a sunken panel for the number and two arrow buttons,
// laid out and drawn by a style of its own over the application's style,
// and its keys.
#include "app/queen_count_spin_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSpinBox>
#include <qdrawutil.h>

#include "app/zoomed_drawing.h"

namespace {

// How long a first digit waits for a second.
constexpr qint64 kSecondDigitMs = 1000;

qreal ZoomOf(const QWidget* widget) {
  const auto* box = qobject_cast<const QueenCountSpinBox*>(widget);
  return box != nullptr ? box->zoom() : 1.0;
}
// The sunken panel's line, a pixel at zoom 1.
int PanelWidthOf(const QWidget* widget) { return std::max(1, qRound(ZoomOf(widget))); }
int ArrowWidthOf(const QWidget* widget) {
  const auto* box = qobject_cast<const QueenCountSpinBox*>(widget);
  return box != nullptr ? box->arrowWidth() : QueenCountSpinBox::ArrowWidth;
}

class SpinBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override {
    if (control != CC_SpinBox) return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = option->rect;
    const int arrowWidth = ArrowWidthOf(widget);
    const int arrowsLeft = r.right() + 1 - arrowWidth;
    const int panel = PanelWidthOf(widget);
    switch (sub) {
      case SC_SpinBoxFrame: return r;
      case SC_SpinBoxEditField:
        return QRect(r.left() + panel, r.top() + panel, arrowsLeft - r.left() - 2 * panel, r.height() - 2 * panel);
      case SC_SpinBoxUp: return QRect(arrowsLeft, r.top(), arrowWidth, r.height() / 2);
      case SC_SpinBoxDown: return QRect(arrowsLeft, r.top() + r.height() / 2, arrowWidth, r.height() - r.height() / 2);
      default: return QProxyStyle::subControlRect(control, option, sub, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
    if (control != CC_SpinBox || spin == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // The number's panel: one pixel sunken, as a label with a sunken frame,
    // growing with the zoom.
    const int panel = PanelWidthOf(widget);
    const QRect edit = subControlRect(CC_SpinBox, spin, SC_SpinBoxEditField, widget).adjusted(-panel, -panel, panel, panel);
    qDrawShadePanel(painter, edit, spin->palette, true, panel, &spin->palette.brush(QPalette::Window));
    // The arrows, each drawn as a tool button of its own; at 1 and 8 they stay
    // as they are and simply do nothing.
    const struct {
      SubControl part;
      Qt::ArrowType arrow;
    } halves[] = {{SC_SpinBoxUp, Qt::UpArrow}, {SC_SpinBoxDown, Qt::DownArrow}};
    for (const auto& half : halves) {
      QStyleOptionToolButton button;
      button.QStyleOption::operator=(*spin);
      button.rect = subControlRect(CC_SpinBox, spin, half.part, widget);
      button.subControls = SC_ToolButton;
      button.features = QStyleOptionToolButton::Arrow;
      button.arrowType = half.arrow;
      button.toolButtonStyle = Qt::ToolButtonIconOnly;
      button.iconSize = QSize(16, 16);
      button.state &= ~(State_Sunken | State_MouseOver | State_HasFocus);
      if (spin->activeSubControls == half.part) {
        if (spin->state & State_Sunken) button.state |= State_Sunken;
        if (spin->state & State_MouseOver) button.state |= State_MouseOver;
      }
      button.state |= State_Raised;
      button.activeSubControls = (button.state & State_Sunken) ? SC_ToolButton : SC_None;
      // At another zoom, drawn at zoom 1's size on that many more device pixels.
      DrawZoomed(painter, button.rect, ZoomOf(widget), [&](QPainter* on, const QRect& rect) {
        QStyleOptionToolButton at = button;
        at.rect = rect;
        QProxyStyle::drawComplexControl(CC_ToolButton, &at, on, nullptr);
      });
    }
    // Focus from the keyboard: a frame in the highlight colour round the
    // number and the arrows. Focus from a click shows none, as on buttons.
    if ((spin->state & State_HasFocus) && (spin->state & State_KeyboardFocusChange)) {
      painter->save();
      // Two pixels at zoom 1, growing with the zoom.
      const qreal width = std::max(2, qRound(2 * ZoomOf(widget)));
      painter->setPen(QPen(spin->palette.color(QPalette::Active, QPalette::Highlight), width));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(QRectF(spin->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
      painter->restore();
    }
  }
};

}  // namespace

void QueenCountSpinBox::setZoom(qreal zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The number's field follows the arrows' new width, as after a change of style.
  QEvent change(QEvent::StyleChange);
  QCoreApplication::sendEvent(this, &change);
  update();
}

QueenCountSpinBox::QueenCountSpinBox(QWidget* parent) : QSpinBox(parent) {
  auto* own = new SpinBoxStyle(QStringLiteral("Fusion"));
  own->setParent(this);
  setStyle(own);
  setRange(1, 8);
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

bool QueenCountSpinBox::event(QEvent* event) {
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

bool QueenCountSpinBox::noticeLimit(QKeyEvent* event) {
  if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp;
  const bool down = event->key() == Qt::Key_Down || event->key() == Qt::Key_PageDown;
  if (up && value() == maximum()) emit readerNotice(tr("largest: %1").arg(textFromValue(maximum())));
  else if (down && value() == minimum()) emit readerNotice(tr("smallest: %1").arg(textFromValue(minimum())));
  else return false;
  return true;
}

bool QueenCountSpinBox::noticeLimit(int typedValue) {
  if (typedValue > maximum()) emit readerNotice(tr("largest: %1").arg(textFromValue(maximum())));
  else if (typedValue < minimum()) emit readerNotice(tr("smallest: %1").arg(textFromValue(minimum())));
  else return false;
  return true;
}

void QueenCountSpinBox::keyPressEvent(QKeyEvent* event) {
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

void QueenCountSpinBox::typeDigit(int digit) {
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
