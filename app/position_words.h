// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Why a text is not a position, in the user's language, one line:
// "'z9' is not a square of 8 × 8", "b5 and d7 are on one diagonal".
#pragma once

#include <QString>

#include "core/position_text.h"

QString PositionErrorText(const PositionTextError& error);
