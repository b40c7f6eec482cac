// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_spin_box_style.h"

#include <QPainter>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <qdrawutil.h>

#include "app/zoomed_drawing.h"

QRect ZoomedSpinBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                         const QWidget* widget) const {
  if (control != CC_SpinBox) return QProxyStyle::subControlRect(control, option, sub, widget);
  const QRect r = option->rect;
  const int arrowsLeft = r.right() + 1 - arrowWidth();
  switch (sub) {
    case SC_SpinBoxFrame: return r;
    case SC_SpinBoxEditField: return QRect(r.left() + 1, r.top() + 1, arrowsLeft - r.left() - 2, r.height() - 2);
    case SC_SpinBoxUp: return QRect(arrowsLeft, r.top(), arrowWidth(), r.height() / 2);
    case SC_SpinBoxDown: return QRect(arrowsLeft, r.top() + r.height() / 2, arrowWidth(), r.height() - r.height() / 2);
    default: return QProxyStyle::subControlRect(control, option, sub, widget);
  }
}

void ZoomedSpinBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
  if (control != CC_SpinBox || spin == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The number's panel: one pixel sunken, as a label with a sunken frame.
  const QRect edit = subControlRect(CC_SpinBox, spin, SC_SpinBoxEditField, widget).adjusted(-1, -1, 1, 1);
  qDrawShadePanel(painter, edit, spin->palette, true, 1, &spin->palette.brush(QPalette::Window));
  // The arrows, each drawn as a tool button of its own; at a limit they stay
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
    DrawZoomed(painter, button.rect, zoom_, [&](QPainter* on, const QRect& rect) {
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
    const qreal width = std::max(2, qRound(2 * zoom_));
    painter->setPen(QPen(spin->palette.color(QPalette::Active, QPalette::Highlight), width));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(spin->rect).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter->restore();
  }
}
