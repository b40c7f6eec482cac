// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The double black frame drawn on the window around the board.
#pragma once

#include <QPainter>
#include <QRect>

// Two one-pixel outlines directly around box: the outer one two pixels
// outside it, the inner one a pixel outside it; a wider frame, width pixels
// of black directly around it.
void DrawBoardFrame(QPainter& painter, const QRect& box, int width = 2);
