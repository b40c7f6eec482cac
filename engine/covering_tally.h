// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What a covering search found: coverings by number of queens, as weighted
// sums that stay exact when the board's symmetry is used and the search is
// cut into parts.
//
// A search that uses symmetry finds each covering once per queen it has in
// its first occupied square orbit and weighs it by orbit size / that number
// of queens; a part of the search can therefore hold a fraction of a
// covering. Weights are kept as whole multiples of 1/Scale, so sums of parts
// are exact and only the whole is divided.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a whole search found, as people and scripts are told it: coverings
// (and classes up to symmetry) by number of queens, the fewest number with a
// covering, and the totals.
struct CoveringCounts {
  std::vector<uint64_t> coverings, distinct;  // index: number of queens
  int fewest = 0;                             // 0: no covering
  uint64_t total = 0, distinctTotal = 0;
};

struct CoveringTally {
  // 840 is divisible by every number of queens one orbit of up to eight squares can hold.
  static constexpr uint64_t Scale = 840;
  // A class of coverings the symmetries map onto each other weighs 1/8 per covering and its symmetries.
  static constexpr uint64_t DistinctScale = Scale * 8;

  // Index: number of queens. Sums of Scale-weights; distinct sums of DistinctScale-weights.
  std::vector<uint64_t> weighted;
  std::vector<uint64_t> distinctWeighted;
  uint64_t nodes = 0;  // search steps, for rates
  // Set for good once a sum passed 2^64 - 1: the sums are then wrong, and
  // coverings() and checkWhole() throw rather than show them.
  bool overflowed = false;

  explicit CoveringTally(int side = 0)
      : weighted(static_cast<size_t>(side + 1)), distinctWeighted(static_cast<size_t>(side + 1)) {}

  CoveringTally& operator+=(const CoveringTally& other);

  // Adds count coverings of weight each (Scale-weights) with that many
  // queens; past 2^64 - 1 it sets overflowed.
  void add(size_t queens, uint64_t count, uint64_t weight) {
    uint64_t product = 0;
    const bool productOverflowed = __builtin_mul_overflow(count, weight, &product);
    const bool sumOverflowed = __builtin_add_overflow(weighted[queens], product, &weighted[queens]);
    overflowed = overflowed || productOverflowed || sumOverflowed;
  }
  void addDistinct(size_t queens, uint64_t weight) {
    overflowed |= __builtin_add_overflow(distinctWeighted[queens], weight, &distinctWeighted[queens]);
  }
  // Throws std::overflow_error, naming the board, when a sum overflowed.
  void checkWhole() const;

  // The whole numbers, once every part is in: coverings (or classes) by
  // number of queens. nullopt when a sum is not whole, which means parts are
  // missing; std::overflow_error when a sum overflowed.
  std::optional<std::vector<uint64_t>> coverings() const;
  std::optional<std::vector<uint64_t>> distinctCoverings() const;
  // The counts, once every part is in; nullopt when a sum is not whole.
  // std::overflow_error when a sum overflowed.
  std::optional<CoveringCounts> counts() const;
  // Cuts the tally down to what a search at the fewest number of queens with
  // a covering finds: the sums past that number go. Returns the number, 0
  // when the tally holds no covering.
  int keepFewest();
  // Coverings found so far, for progress lines.
  double approximateTotal() const;
};

// The fewest number of queens with a covering, or 0 when there is none.
int FewestQueens(const std::vector<uint64_t>& coveringsByQueens);
uint64_t Total(const std::vector<uint64_t>& coveringsByQueens);
