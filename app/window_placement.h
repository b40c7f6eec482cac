// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Where the window opens.
#pragma once

#include <QPoint>
#include <QRect>

// The top-left corner for a window frame meant to stand at frame.topLeft():
// that place where the frame lies wholly inside available, otherwise moved
// just enough to do so (to available's top-left edge when it is larger).
QPoint PlaceOnScreen(const QRect& frame, const QRect& available);
