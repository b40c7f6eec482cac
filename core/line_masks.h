// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Every line of a board of a given side as a set of squares, one bit a
// square, so that the board can cover or uncover a whole line in a few words.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/square.h"

// One bit a square (bit i of word i / 64 is square i); enough words for 26×26.
inline constexpr int SquareWords = SquareWordsFor(MaxSide);
using SquareBits = std::array<uint64_t, SquareWords>;

// The four kinds of line, indexed by notation::LineKind and numbered by
// notation::LineNumber.
struct LineMasks {
  std::array<std::vector<SquareBits>, 4> lines;
  // For each square (reading order), its line of each kind, so that the
  // board finds them without dividing by the side.
  std::vector<std::array<uint8_t, 4>> linesOfSquare;
};

// The line masks of a side from 1 to 26, built once, on first use.
const LineMasks& LineMasksFor(int side);
