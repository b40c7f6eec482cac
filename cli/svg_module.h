// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The two functions of the --svg drawing module, which queens-solve loads
// with dlopen when --svg is given.
#pragma once

#include <cstddef>

extern "C" {
// Starts Qt's drawing, on the offscreen platform when there is no display.
void QueensSolveStartDrawing();
// Draws a side × side board with queenCount queens at (column, row) pairs,
// 0-based, row 0 at the top, as SVG text; labels (0 or 1): the files' and
// ranks' names beside it. Returns 0 with the text in *svg (*svgSize bytes,
// from malloc; the caller frees it), or 1 with a one-line reason in error.
int QueensSolveDrawCovering(int side, const int* columnsAndRows, int queenCount, int labels, char** svg,
                            size_t* svgSize, char* error, size_t errorSize);
}
