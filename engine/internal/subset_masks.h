// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Masks over every subset of a few squares: subset s of squares 0..Squares-1
// is bit s of a mask of 2^Squares bits. Which subsets of a handful of allowed
// squares are coverings then takes one AND for each square to be covered,
// whatever the squares are.
#pragma once

#include <array>
#include <cstdint>

namespace {

template <int Squares>
struct SubsetMasks {
  static_assert(Squares >= 6 && Squares <= 8, "one, two or four words");
  static constexpr int Words = 1 << (Squares - 6);
  static constexpr unsigned Subsets = 1u << Squares;
  using Mask = std::array<uint64_t, Words>;

  // By set of squares: the subsets that hold one of them.
  std::array<Mask, Subsets> hitting{};
  // By square i and the set of squares on its lines, i included: the subsets
  // that cover i and, if they hold i, nothing else on its lines.
  std::array<std::array<Mask, Subsets>, Squares> alone{};
  // By square: the subsets that do not hold it.
  std::array<Mask, Squares> without{};
  // By number of squares: the subsets of that size.
  std::array<Mask, Squares + 1> bySize{};

  static const SubsetMasks& instance() {
    static const SubsetMasks masks;
    return masks;
  }

 private:
  SubsetMasks() {
    std::array<Mask, Squares> containing{};  // by square: the subsets that hold it
    for (unsigned subset = 0; subset < Subsets; ++subset) {
      const size_t word = subset / 64;
      const uint64_t bit = uint64_t{1} << (subset % 64);
      for (unsigned set = 0; set < Subsets; ++set)
        if ((set & subset) != 0) hitting[set][word] |= bit;
      for (int i = 0; i < Squares; ++i)
        if ((subset >> i) & 1) containing[static_cast<size_t>(i)][word] |= bit;
      bySize[static_cast<size_t>(__builtin_popcount(subset))][word] |= bit;
    }
    for (size_t i = 0; i < Squares; ++i)
      for (size_t w = 0; w < Words; ++w) without[i][w] = ~containing[i][w];
    for (size_t i = 0; i < Squares; ++i)
      for (unsigned seen = 0; seen < Subsets; ++seen)
        for (size_t w = 0; w < Words; ++w)
          alone[i][seen][w] = hitting[seen][w] & ~(containing[i][w] & hitting[seen & ~(1u << i)][w]);
  }
};

}  // namespace
