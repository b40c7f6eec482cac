// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_combo_style.h"

#include <QStyleOptionComboBox>

void ZoomedComboStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (control != CC_ComboBox || combo == nullptr || !zoomed()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  drawAtZoomOne(painter, *combo, [&](const QStyleOptionComboBox& at, QPainter* on) {
    QProxyStyle::drawComplexControl(control, &at, on, widget);
  });
}

QRect ZoomedComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                       const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (control != CC_ComboBox || combo == nullptr || !zoomed())
    return QProxyStyle::subControlRect(control, option, sub, widget);
  // The parts where the zoomed drawing puts them: laid out at zoom 1's size, then zoomed.
  return zoomedPlace(*combo, [&](const QStyleOptionComboBox& at) {
    return QProxyStyle::subControlRect(control, &at, sub, widget);
  });
}
