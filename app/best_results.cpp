// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/best_results.h"

#include "app/user_settings.h"

namespace {
QString BestKey(int side) { return QStringLiteral("best/%1").arg(side); }
}  // namespace

int StoredBest(int side) {
  bool ok = false;
  const int best = UserSettings().value(BestKey(side)).toInt(&ok);
  return ok && best > 0 && best <= side ? best : 0;
}

bool RecordBest(int side, int queens) {
  const int best = StoredBest(side);
  if (best != 0 && best <= queens) return false;
  UserSettings().setValue(BestKey(side), queens);
  return true;
}
