// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's zoom chosen by the player, kept between runs in the user's
// settings (QSettings, organisation and program "queens").
#pragma once

#include <QtGlobal>

// The zoom stored, or 1 when none (or none from WindowZoom::Least to Most) is.
qreal StoredZoom();
void StoreZoom(qreal zoom);
