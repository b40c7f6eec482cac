// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Giving a widget class an accessible interface of its own: one factory,
// installed once per program, for every widget of that class.
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

// The factory QAccessible asks for every object: an Interface for each
// Widget (by class name, as Qt asks), nothing for anything else.
template <class Interface, class Widget>
QAccessibleInterface* AccessibleFactoryFor(const QString& className, QObject* object) {
  if (className == QLatin1String(Widget::staticMetaObject.className()) && object != nullptr && object->isWidgetType())
    return new Interface(static_cast<Widget*>(object));
  return nullptr;
}

// Installs that factory the first time it is called; call it from Widget's constructor.
template <class Interface, class Widget>
void InstallAccessibleFactory() {
  static const bool installed = (QAccessible::installFactory(&AccessibleFactoryFor<Interface, Widget>), true);
  Q_UNUSED(installed);
}
