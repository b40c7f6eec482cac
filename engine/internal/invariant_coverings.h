// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The coverings that one of the board's rotations or reflections maps onto
// themselves, counted by number of queens. With them the classes of
// coverings up to symmetry follow from the count of all coverings, by
// Burnside's lemma: classes = (all + the sum of these over the seven
// symmetries besides the identity) / 8. So the search for all coverings keeps
// counting in bulk, and only these few are visited one by one.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

// Coverings of the side × side board with at most maxQueens queens (0: any
// number) that symmetry g (1 to 7, as BoardSymmetry numbers them) leaves as
// they are, by number of queens (index 0 to side). Returns early, incomplete,
// once *stop is set.
std::vector<uint64_t> CountInvariantCoverings(int side, int g, int maxQueens, const std::atomic<bool>* stop);
