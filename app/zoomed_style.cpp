// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_style.h"

#include "app/app_style.h"

namespace {

// The metrics a control's frame, margins and focus frame are laid out by.
bool IsFrameMetric(QStyle::PixelMetric metric) {
  switch (metric) {
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_ButtonDefaultIndicator:
    case QStyle::PM_ButtonShiftHorizontal:
    case QStyle::PM_ButtonShiftVertical:
    case QStyle::PM_FocusFrameHMargin:
    case QStyle::PM_FocusFrameVMargin:
    case QStyle::PM_MenuButtonIndicator: return true;
    default: return false;
  }
}

}  // namespace

ZoomedStyle::ZoomedStyle(QStyle* base) : QProxyStyle(base != nullptr ? base : new AppStyle) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  const int atOne = QProxyStyle::pixelMetric(metric, option, widget);
  return zoomed() && IsFrameMetric(metric) ? qRound(atOne * zoom_) : atOne;
}

QRect ZoomedStyle::zoomedRect(const QRect& r) const {
  return {QPoint(qRound(r.left() * zoom_), qRound(r.top() * zoom_)),
          QPoint(qRound((r.right() + 1) * zoom_) - 1, qRound((r.bottom() + 1) * zoom_) - 1)};
}
