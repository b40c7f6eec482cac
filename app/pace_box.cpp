// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/pace_box.h"

#include <QCoreApplication>
#include <QEvent>

#include "app/app_style.h"
#include "app/user_settings.h"
#include "app/zoomed_combo_style.h"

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

PaceBox::PaceBox(QWidget* parent)
    : QComboBox(parent), style_(new ZoomedComboStyle(new AppStyle)) {
  style_->setParent(this);
  setStyle(style_);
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
}

Game::Pace PaceBox::pace() const { return static_cast<Game::Pace>(currentData().toInt()); }

void PaceBox::choose(Game::Pace pace) { setCurrentIndex(findData(static_cast<int>(pace))); }

void PaceBox::setZoom(qreal zoom) {
  style_->setZoom(zoom);
  QEvent change(QEvent::StyleChange);
  QCoreApplication::sendEvent(this, &change);
  update();
}
