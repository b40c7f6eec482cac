// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/zoom_setting.h"

#include <QSettings>

#include "app/window_zoom.h"

namespace {
const QString kKey = QStringLiteral("window/zoom");
QSettings Settings() { return QSettings(QStringLiteral("queens"), QStringLiteral("queens")); }
}  // namespace

qreal StoredZoom() {
  bool ok = false;
  const qreal zoom = Settings().value(kKey).toDouble(&ok);
  return ok && zoom >= WindowZoom::Least && zoom <= WindowZoom::Most ? zoom : 1.0;
}

void StoreZoom(qreal zoom) { Settings().setValue(kKey, zoom); }
