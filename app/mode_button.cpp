// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/mode_button.h"

#include <QAccessibleWidget>

#include "view/accessible_factory.h"

namespace {

class ModeButtonAccessible : public QAccessibleWidget {
 public:
  explicit ModeButtonAccessible(ModeButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  ModeButton* button() const { return static_cast<ModeButton*>(widget()); }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = button()->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) return button()->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == pressAction() || name == toggleAction()) {
      if (button()->isEnabled()) button()->click();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction() || name == toggleAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(name);
  }
};

}  // namespace

ModeButton::ModeButton(QWidget* parent) : QToolButton(parent) {
  InstallAccessibleFactory<ModeButtonAccessible, ModeButton>();
  setCheckable(true);
}
