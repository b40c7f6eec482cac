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
  const int panel = panelWidth();
  switch (sub) {
    case SC_SpinBoxFrame: return r;
    case SC_SpinBoxEditField:
      return QRect(r.left() + panel, r.top() + panel, arrowsLeft - r.left() - 2 * panel, r.height() - 2 * panel);
    case SC_SpinBoxUp: return QRect(arrowsLeft, r.top(), arrowWidth(), r.height() / 2);
    case SC_SpinBoxDown: return QRect(arrowsLeft, r.top() + r.height() / 2, arrowWidth(), r.height() - r.height() / 2);
    default: return QProxyStyle::subControlRect(control, option, sub, widget);
  }
}

void ZoomedSpinBoxStyle::drawArrowAtZoom(const QStyleOptionToolButton& button, QPainter* painter,
                                         const QWidget* widget) const {
  const QSize atOne = (QSizeF(button.rect.size()) / zoom_).toSize();
  const int frameWidth = pixelMetric(PM_DefaultFrameWidth, &button, nullptr);
  const QRect label = QRect(QPoint(0, 0), atOne).adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
  QStyleOptionToolButton arrow = button;
  arrow.rect = QRect(button.rect.topLeft() + QPoint(qRound(label.left() * zoom_), qRound(label.top() * zoom_)),
                     button.rect.topLeft() + QPoint(qRound((label.right() + 1) * zoom_) - 1,
                                                    qRound((label.bottom() + 1) * zoom_) - 1));
  arrow.fontMetrics = FontMetricsAtZoom(widget != nullptr ? widget->font() : QFont(), button.fontMetrics.fontDpi(), zoom_);
  QProxyStyle::drawControl(CE_ToolButtonLabel, &arrow, painter, nullptr);
}

void ZoomedSpinBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
  if (control != CC_SpinBox || spin == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The number's panel: sunken, as a label with a sunken frame.
  const int panel = panelWidth();
  const QRect edit = subControlRect(CC_SpinBox, spin, SC_SpinBoxEditField, widget).adjusted(-panel, -panel, panel, panel);
  qDrawShadePanel(painter, edit, spin->palette, true, panel, &spin->palette.brush(QPalette::Window));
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
    if (zoom_ == 1.0) {
      QProxyStyle::drawComplexControl(CC_ToolButton, &button, painter, nullptr);
      continue;
    }
    // At another zoom the button is drawn at zoom 1's size on that many more
    // device pixels...
    QStyleOptionToolButton frame = button;
    frame.features &= ~QStyleOptionToolButton::Arrow;
    frame.arrowType = Qt::NoArrow;
    DrawZoomed(painter, button.rect, zoom_, [&](QPainter* on, const QRect& rect) {
      QStyleOptionToolButton at = frame;
      at.rect = rect;
      QProxyStyle::drawComplexControl(CC_ToolButton, &at, on, nullptr);
    });
    // ...and its arrow afresh at the zoom, where zoom 1 has it, as large as
    // the style draws it on a screen of zoom times the dots per inch: drawn
    // at zoom 1 and blown up, it would lose its softened edge.
    drawArrowAtZoom(button, painter, widget);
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
