// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A covering as an SVG picture: the board, its queens and their cover lines
// in the window's colours and proportions, for printing or a web page.
#pragma once

#include <span>
#include <string>
#include <utility>

// Draws a side × side board (1 to 26) with queens on the given squares
// (column, row; 0-based, row 0 at the top) and writes it to path as SVG. The
// file appears whole or not at all: it is written beside path and renamed.
// Returns false with a one-line reason in error (and no file) when a square
// is off the board or named twice, or the file cannot be written.
bool WriteCoveringSvg(int side, std::span<const std::pair<int, int>> queens, const std::string& path,
                      std::string& error);
// The same picture as SVG text in svg, for a caller that writes the file
// itself. Returns false with a one-line reason in error when a square is off
// the board or named twice.
bool DrawCoveringSvg(int side, std::span<const std::pair<int, int>> queens, std::string& svg, std::string& error);
