// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/board_side_setting.h"

#include "app/user_settings.h"
#include "core/square.h"

namespace {
const QString kKey = QStringLiteral("board/side");
}  // namespace

int StoredBoardSide() {
  bool ok = false;
  const int side = UserSettings().value(kKey).toInt(&ok);
  return ok && side >= MinSide && side <= MaxSide ? side : ClassicSide;
}

void StoreBoardSide(int side) { UserSettings().setValue(kKey, side); }
