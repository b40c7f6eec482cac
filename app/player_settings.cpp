// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/player_settings.h"

#include <QSettings>
#include <QString>
#include <array>

#include "app/window_zoom.h"
#include "core/square.h"

namespace {

QSettings Store() { return QSettings(QStringLiteral("queens"), QStringLiteral("queens")); }

const QString BoardSideKey = QStringLiteral("board/side");
const QString ZoomKey = QStringLiteral("window/zoom");
const QString PaceKey = QStringLiteral("search/pace");

// Kept by name, so that a setting stays readable whatever the pace list's order.
constexpr std::array<std::pair<Game::Pace, const char*>, 3> PaceNames = {
    {{Game::Pace::Step, "step"}, {Game::Pace::Normal, "normal"}, {Game::Pace::Fast, "fast"}}};

}  // namespace

namespace PlayerSettings {

int boardSide() {
  bool ok = false;
  const int side = Store().value(BoardSideKey).toInt(&ok);
  return ok && side >= MinSide && side <= MaxSide ? side : ClassicSide;
}

void storeBoardSide(int side) { Store().setValue(BoardSideKey, side); }

qreal zoom() {
  bool ok = false;
  const qreal zoom = Store().value(ZoomKey).toDouble(&ok);
  return ok && zoom >= WindowZoom::Least && zoom <= WindowZoom::Most ? zoom : 1.0;
}

void storeZoom(qreal zoom) { Store().setValue(ZoomKey, zoom); }

Game::Pace pace() {
  const QString kept = Store().value(PaceKey).toString();
  for (const auto& [pace, name] : PaceNames)
    if (kept == QLatin1String(name)) return pace;
  return Game::Pace::Normal;
}

void storePace(Game::Pace pace) {
  for (const auto& [each, name] : PaceNames)
    if (each == pace) Store().setValue(PaceKey, QString::fromLatin1(name));
}

int bestQueens(int side) {
  bool ok = false;
  const int best = Store().value(QStringLiteral("best/%1").arg(side)).toInt(&ok);
  return ok && best >= 1 && best <= side ? best : 0;
}

void storeBestQueens(int side, int queens) { Store().setValue(QStringLiteral("best/%1").arg(side), queens); }

}  // namespace PlayerSettings
