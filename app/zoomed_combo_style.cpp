// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_combo_style.h"

#include <QStyleOptionComboBox>

#include "app/zoomed_drawing.h"

void ZoomedComboStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (control != CC_ComboBox || combo == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  DrawZoomed(painter, combo->rect, zoom_, [&](QPainter* on, const QRect& rect) {
    QStyleOptionComboBox at = *combo;
    at.rect = rect;
    QProxyStyle::drawComplexControl(control, &at, on, widget);
  });
}

QRect ZoomedComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                       const QWidget* widget) const {
  if (control != CC_ComboBox || zoom_ == 1.0) return QProxyStyle::subControlRect(control, option, sub, widget);
  // The parts where the zoomed drawing puts them: laid out at zoom 1's size, then zoomed.
  QStyleOptionComboBox at;
  if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) at = *combo;
  at.rect = QRect(QPoint(0, 0), (QSizeF(option->rect.size()) / zoom_).toSize());
  const QRect r = QProxyStyle::subControlRect(control, &at, sub, widget);
  return QRect(option->rect.topLeft() + (QPointF(r.topLeft()) * zoom_).toPoint(), (QSizeF(r.size()) * zoom_).toSize());
}
