// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/board_side_setting.h"

#include <QSettings>

#include "core/square.h"

namespace {
const QString kKey = QStringLiteral("board/side");
QSettings Settings() { return QSettings(QStringLiteral("queens"), QStringLiteral("queens")); }
}  // namespace

int StoredBoardSide() {
  bool ok = false;
  const int side = Settings().value(kKey).toInt(&ok);
  return ok && side >= MinSide && side <= MaxSide ? side : ClassicSide;
}

void StoreBoardSide(int side) { Settings().setValue(kKey, side); }
