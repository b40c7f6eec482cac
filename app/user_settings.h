// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Where the player's choices are kept between runs: one settings file for
// the whole program.
#pragma once

#include <QSettings>

inline QSettings UserSettings() { return QSettings(QStringLiteral("queens"), QStringLiteral("queens")); }
