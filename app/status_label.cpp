// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The status line and what a screen reader finds of it: a status bar whose
// one child is the last message announced, a notification that is "shown"
// again with every announcement, which is what readers speak without the
// focus being there.
#include "app/status_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "view/leaf_accessible.h"
#include "view/reader_questions.h"
#include "view/accessible_factory.h"

namespace {

// The message inside the status bar.
class MessageAccessible : public LeafAccessible {
 public:
  explicit MessageAccessible(QAccessibleInterface* statusBar) : LeafAccessible(statusBar), statusBar_(statusBar) {}

  const StatusLabel* label() const { return static_cast<const StatusLabel*>(statusBar_->object()); }

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    ReaderQuestions::noteAsked();
    QAccessible::State s = statusBar_->state();
    s.invisible = s.invisible || text(QAccessible::Name).isEmpty();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    ReaderQuestions::noteAsked();
    return t == QAccessible::Name ? label()->announced() : QString();
  }
  QRect rect() const override { return statusBar_->rect(); }

 private:
  QAccessibleInterface* statusBar_;
};

class StatusAccessible : public QAccessibleWidget {
 public:
  explicit StatusAccessible(StatusLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}
  ~StatusAccessible() override {
    if (message_ != 0) QAccessible::deleteAccessibleInterface(message_);
  }

  QString text(QAccessible::Text t) const override {
    ReaderQuestions::noteAsked();
    if (t == QAccessible::Name) return StatusLabel::forReaders(static_cast<QLabel*>(widget())->text());
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0) return nullptr;
    if (message_ == 0)
      message_ = QAccessible::registerAccessibleInterface(new MessageAccessible(const_cast<StatusAccessible*>(this)));
    return QAccessible::accessibleInterface(message_);
  }
  int indexOfChild(const QAccessibleInterface* c) const override { return c != nullptr && c == child(0) ? 0 : -1; }

 private:
  mutable QAccessible::Id message_ = 0;
};

}  // namespace

StatusLabel::StatusLabel(QWidget* parent) : QLabel(parent) {
  InstallAccessibleFactory<StatusAccessible, StatusLabel>();
}

QString StatusLabel::forReaders(const QString& shown) {
  // Three dots are read out as "dot dot dot". The one ellipsis character is
  // no way out: speech-dispatcher normalizes it (NFKC) to three dots again.
  // What the dots say, that more is to come, the reader hears anyway.
  // The progress line's middle dot, read out as "middle dot", is a pause too.
  QString spoken = shown;
  spoken.replace(QStringLiteral(" \u00b7 "), QStringLiteral(", "));
  return spoken.remove(QStringLiteral("...")).remove(QChar(0x2026)).trimmed();
}

void StatusLabel::announce() { announceLine(text()); }

void StatusLabel::announceLine(const QString& line) {
  if (!line.isEmpty()) {
    announce(forReaders(line));
    return;
  }
  // A blank line leaves no old message for a reader to find.
  if (announced_.isEmpty()) return;
  announced_.clear();
  tellReaders(false);
}

void StatusLabel::announce(const QString& spoken) {
  if (spoken.isEmpty()) return;
  announced_ = forReaders(spoken);
  if (tellReaders(true)) emit announcedToReaders();
}

bool StatusLabel::tellReaders(bool shown) {
  if (!QAccessible::isActive()) return false;
  const ReaderQuestions::OwnUse ours;
  QAccessibleInterface* statusBar = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* message = statusBar ? statusBar->child(0) : nullptr;
  if (message == nullptr) return false;
  QAccessibleEvent nameChanged(message, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nameChanged);
  if (shown) {
    QAccessibleEvent show(message, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
  }
  return true;
}
