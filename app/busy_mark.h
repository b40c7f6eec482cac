// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A small turning mark beside the progress line: on large boards, where the
// board may not change for a while, it shows that the search still runs.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Boards from this side on show the mark while the search runs.
inline constexpr int BusyMarkLeastSide = 10;

// Three quarters of a ring in box, turned an eighth of a turn a phase, in color.
void DrawBusyMark(QPainter& painter, const QRectF& box, int phase, const QColor& color);
