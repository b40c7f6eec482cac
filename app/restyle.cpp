// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/restyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void Restyle(QWidget* widget) {
  QEvent change(QEvent::StyleChange);
  QCoreApplication::sendEvent(widget, &change);
  widget->update();
}
