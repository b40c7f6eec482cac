// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/pace_box.h"

#include <QKeyEvent>
#include <utility>

#include "app/app_style.h"
#include "app/player_settings.h"
#include "app/restyle.h"
#include "app/zoomed_combo_style.h"

PaceBox::PaceBox(QWidget* parent)
    : QComboBox(parent), style_(new ZoomedComboStyle(new AppStyle)) {
  style_->setParent(this);
  setStyle(style_);
  addItem(tr("step"), QVariant::fromValue(static_cast<int>(Game::Pace::Step)));
  addItem(tr("normal"), QVariant::fromValue(static_cast<int>(Game::Pace::Normal)));
  addItem(tr("fast"), QVariant::fromValue(static_cast<int>(Game::Pace::Fast)));
  setCurrentIndex(findData(static_cast<int>(PlayerSettings::pace())));
  // Whatever changes it: the list, the arrow keys, the wheel, a screen reader.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    PlayerSettings::storePace(this->pace());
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

void PaceBox::setZoom(qreal zoom) {
  style_->setZoom(zoom);
  Restyle(this);
}
