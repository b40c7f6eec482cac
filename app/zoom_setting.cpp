// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoom_setting.h"

#include "app/user_settings.h"
#include "app/window_zoom.h"

namespace {
const QString kKey = QStringLiteral("window/zoom");
}  // namespace

qreal StoredZoom() {
  bool ok = false;
  const qreal zoom = UserSettings().value(kKey).toDouble(&ok);
  return ok && zoom >= WindowZoom::Least && zoom <= WindowZoom::Most ? zoom : 1.0;
}

void StoreZoom(qreal zoom) { UserSettings().setValue(kKey, zoom); }
