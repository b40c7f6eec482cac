// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_combo_style.h"

#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

void ZoomedComboStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                          const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (control != CC_ComboBox || combo == nullptr || !zoomed()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The frame, the button and the focus frame at zoom 1's size, without
  // the arrow. The style keeps the whole look of a list in a cache made at
  // the application's pixel ratio, which would be blown up; a list that
  // cannot be edited is a push button's panel to it, drawn here as such,
  // afresh...
  if (combo->editable) {
    QStyleOptionComboBox frame = *combo;
    frame.subControls &= ~SC_ComboBoxArrow;
    drawAtZoomOne(painter, frame, [&](const QStyleOptionComboBox& at, QPainter* on) {
      QProxyStyle::drawComplexControl(control, &at, on, widget);
    });
  } else {
    QStyleOptionButton panel;
    panel.QStyleOption::operator=(*combo);
    panel.state = combo->state & (State_Enabled | State_MouseOver | State_HasFocus | State_KeyboardFocusChange);
    if (combo->state & State_On) {  // open
      panel.state |= State_Sunken;
      panel.state &= ~State_MouseOver;
    }
    drawAtZoomOne(painter, panel, [&](const QStyleOptionButton& at, QPainter* on) {
      proxy()->drawPrimitive(PE_PanelButtonCommand, &at, on, widget);
    });
  }
  // ...and the arrow afresh at the zoom, where zoom 1 has it: drawn at
  // zoom 1 and blown up, it would lose its softened edge.
  QStyleOption arrow = *combo;
  arrow.rect = subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
  arrow.palette.setBrush(QPalette::WindowText, combo->palette.buttonText());  // the list's arrow colour
  arrow.fontMetrics = FontMetricsAtZoom(widget != nullptr ? widget->font() : QFont(), combo->fontMetrics.fontDpi(), zoom());
  proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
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
