// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// One task of the bitboard search: the node its subtree starts from, and the
// orbit its first queen stands in, which sets what each covering weighs.
// Included by the engine's build sources only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/internal/square_set.h"

namespace {

template <int W>
struct BitboardTask {
  SquareSet<W> uncovered, free;
  SquareSet<W> orbit;  // the first queen's orbit
  int depth = 0;       // queens placed
  int inOrbit = 0;     // queens placed in orbit
  // A covering's weight, by how many of its queens stand in orbit (0 to 8).
  std::array<uint64_t, 9> weights{};
  std::vector<int> queens;  // the squares of the queens placed, in order
};

}  // namespace
