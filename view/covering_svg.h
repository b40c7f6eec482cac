// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A covering as an SVG picture: the board, its queens and their cover lines
// in the window's colours and proportions, for printing or a web page.
#pragma once

#include <span>
#include <string>
#include <utility>

// Draws a side × side board (1 to 26) with queens on the given squares
// (column, row; 0-based, row 0 at the top) and writes it to path as SVG, its
// size given in pixels (one a pixel of the window's board at zoom 1); with
// labels, the files' letters below the board and the ranks' numbers left
// of it (a1 at the bottom left). The file appears whole or not at all: it is
// written beside path and renamed. Returns false with a one-line reason in
// error (and no file) when a square is off the board or named twice, or the
// file cannot be written.
bool WriteCoveringSvg(int side, std::span<const std::pair<int, int>> queens, const std::string& path,
                      std::string& error, bool labels = false);

// The picture's title: "5 queens on an 8 × 8 board", its article as the size is read out.
std::string CoveringSvgTitle(int side, int queens);

// The space the labels take left of and below the board, in pixels, on a board of side squares.
int CoveringSvgLabelSpace(int side);

// The same picture as SVG text in svg, for a caller that writes the file
// itself. Returns false with a one-line reason in error when a square is off
// the board or named twice.
bool DrawCoveringSvg(int side, std::span<const std::pair<int, int>> queens, std::string& svg, std::string& error,
                     bool labels = false);
