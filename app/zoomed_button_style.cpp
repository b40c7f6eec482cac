// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_button_style.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>

namespace {

// The push button's places that its caption or its frames are drawn in.
bool IsPushButtonPlace(QStyle::SubElement element) {
  return element == QStyle::SE_PushButtonContents || element == QStyle::SE_PushButtonFocusRect ||
         element == QStyle::SE_PushButtonBevel;
}

}  // namespace

void ZoomedButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element != CE_PushButton || button == nullptr || !zoomed()) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The frame, the fill and the focus frame at zoom 1's size, without the caption...
  QStyleOptionButton frame = *button;
  frame.text.clear();
  frame.icon = QIcon();
  drawAtZoomOne(painter, frame, [&](const QStyleOptionButton& at, QPainter* on) {
    QProxyStyle::drawControl(CE_PushButton, &at, on, widget);
  });
  // ...and the caption in the zoomed font, where zoom 1 puts it.
  QStyleOptionButton caption = *button;
  caption.rect = subElementRect(SE_PushButtonContents, button, widget);
  proxy()->drawControl(CE_PushButtonLabel, &caption, painter, widget);
}

void ZoomedButtonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
  const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
  if (control != CC_ToolButton || tool == nullptr || !zoomed()) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionToolButton frame = *tool;
  frame.text.clear();
  frame.icon = QIcon();
  drawAtZoomOne(painter, frame, [&](const QStyleOptionToolButton& at, QPainter* on) {
    QProxyStyle::drawComplexControl(control, &at, on, widget);
  });
  // The caption as the style places it: inside the frame, pressed only
  // while the button itself is held down.
  QStyleOptionToolButton caption = *tool;
  caption.state &= ~State_Sunken;
  if (tool->activeSubControls & SC_ToolButton) caption.state |= State_Sunken;
  caption.rect = zoomedPlace(*tool, [&](const QStyleOptionToolButton& at) {
    const int frameWidth = proxy()->pixelMetric(PM_DefaultFrameWidth, &at, widget);
    return QProxyStyle::subControlRect(control, &at, SC_ToolButton, widget)
        .adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth);
  });
  proxy()->drawControl(CE_ToolButtonLabel, &caption, painter, widget);
}

QRect ZoomedButtonStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                        const QWidget* widget) const {
  const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
  if (control != CC_ToolButton || tool == nullptr || !zoomed())
    return QProxyStyle::subControlRect(control, option, sub, widget);
  return zoomedPlace(*tool, [&](const QStyleOptionToolButton& at) {
    return QProxyStyle::subControlRect(control, &at, sub, widget);
  });
}

QRect ZoomedButtonStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (!IsPushButtonPlace(element) || button == nullptr || !zoomed())
    return QProxyStyle::subElementRect(element, option, widget);
  return zoomedPlace(*button, [&](const QStyleOptionButton& at) {
    return QProxyStyle::subElementRect(element, &at, widget);
  });
}
