// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/pace_box.h"

#include <QKeyEvent>
#include <utility>

#include "app/user_settings.h"

namespace {

const QString kKey = QStringLiteral("search/pace");

// Stored by name, so that a setting stays readable whatever the list's order.
QString PaceName(Game::Pace pace) {
  switch (pace) {
    case Game::Pace::Step: return QStringLiteral("step");
    case Game::Pace::Normal: return QStringLiteral("normal");
    case Game::Pace::Fast: return QStringLiteral("fast");
  }
  return QStringLiteral("normal");
}

}  // namespace

PaceBox::PaceBox(QWidget* parent) : QComboBox(parent) {
  addItem(tr("step"), QVariant::fromValue(static_cast<int>(Game::Pace::Step)));
  addItem(tr("normal"), QVariant::fromValue(static_cast<int>(Game::Pace::Normal)));
  addItem(tr("fast"), QVariant::fromValue(static_cast<int>(Game::Pace::Fast)));
  const QString stored = UserSettings().value(kKey).toString();
  Game::Pace pace = Game::Pace::Normal;
  for (Game::Pace each : {Game::Pace::Step, Game::Pace::Normal, Game::Pace::Fast})
    if (stored == PaceName(each)) pace = each;
  setCurrentIndex(findData(static_cast<int>(pace)));
  // Whatever changes it: the list, the arrow keys, the wheel, a screen reader.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    UserSettings().setValue(kKey, PaceName(this->pace()));
    emit paceChosen(this->pace());
  });
  connect(this, &QComboBox::activated, this, [this] { emit readerNotice(currentText()); });
  connect(this, &QComboBox::currentIndexChanged, this, &PaceBox::describe);
}

void PaceBox::setReaderHint(const QString& hint) {
  readerHint_ = hint;
  describe();
}

void PaceBox::describe() {
  setAccessibleDescription(visited_ || readerHint_.isEmpty() ? currentText() : currentText() + QStringLiteral(". ") + readerHint_);
}

void PaceBox::keyPressEvent(QKeyEvent* event) {
  const bool towardsFirst = event->key() == Qt::Key_Up || event->key() == Qt::Key_Home || event->key() == Qt::Key_PageUp;
  const bool towardsLast = event->key() == Qt::Key_Down || event->key() == Qt::Key_End || event->key() == Qt::Key_PageDown;
  if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (towardsFirst && currentIndex() == 0) emit readerNotice(tr("%1, top of the list").arg(currentText()));
    if (towardsLast && currentIndex() == count() - 1) emit readerNotice(tr("%1, bottom of the list").arg(currentText()));
  }
  QComboBox::keyPressEvent(event);
}

void PaceBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (!std::exchange(visited_, true)) describe();
}

Game::Pace PaceBox::pace() const { return static_cast<Game::Pace>(currentData().toInt()); }

void PaceBox::choose(Game::Pace pace) { setCurrentIndex(findData(static_cast<int>(pace))); }
