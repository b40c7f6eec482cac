// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoomed_style.h"

#include "app/app_style.h"

ZoomedStyle::ZoomedStyle(QStyle* base) : QProxyStyle(base != nullptr ? base : new AppStyle) {}

QRect ZoomedStyle::zoomedRect(const QRect& r) const {
  return {QPoint(qRound(r.left() * zoom_), qRound(r.top() * zoom_)),
          QPoint(qRound((r.right() + 1) * zoom_) - 1, qRound((r.bottom() + 1) * zoom_) - 1)};
}
