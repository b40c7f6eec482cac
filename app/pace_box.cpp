// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/pace_box.h"

#include "app/player_settings.h"

PaceBox::PaceBox(QWidget* parent) : QComboBox(parent) {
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
}

Game::Pace PaceBox::pace() const { return static_cast<Game::Pace>(currentData().toInt()); }

void PaceBox::choose(Game::Pace pace) { setCurrentIndex(findData(static_cast<int>(pace))); }
