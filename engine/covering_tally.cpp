// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Sums and exact division of covering tallies.
#include "engine/covering_tally.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

std::optional<std::vector<uint64_t>> Divide(const std::vector<uint64_t>& sums, uint64_t scale) {
  std::vector<uint64_t> whole(sums.size());
  for (size_t i = 0; i < sums.size(); ++i) {
    if (sums[i] % scale != 0) return std::nullopt;
    whole[i] = sums[i] / scale;
  }
  return whole;
}

}  // namespace

CoveringTally& CoveringTally::operator+=(const CoveringTally& other) {
  if (other.weighted.size() > weighted.size()) {
    weighted.resize(other.weighted.size());
    distinctWeighted.resize(other.weighted.size());
  }
  overflowed |= other.overflowed;
  for (size_t i = 0; i < other.weighted.size(); ++i) {
    overflowed |= __builtin_add_overflow(weighted[i], other.weighted[i], &weighted[i]);
    overflowed |= __builtin_add_overflow(distinctWeighted[i], other.distinctWeighted[i], &distinctWeighted[i]);
  }
  nodes += other.nodes;
  return *this;
}

void CoveringTally::checkWhole() const {
  if (!overflowed) return;
  const std::string side = std::to_string(weighted.empty() ? 0 : weighted.size() - 1);
  throw std::overflow_error("the coverings of the " + side + " by " + side +
                            " board are too many to count: a weighted sum passed 2^64 - 1");
}

std::optional<std::vector<uint64_t>> CoveringTally::coverings() const {
  checkWhole();
  return Divide(weighted, Scale);
}
std::optional<std::vector<uint64_t>> CoveringTally::distinctCoverings() const {
  checkWhole();
  return Divide(distinctWeighted, DistinctScale);
}

std::optional<CoveringCounts> CoveringTally::counts() const {
  auto whole = coverings();
  auto distinct = distinctCoverings();
  if (!whole || !distinct) return std::nullopt;
  CoveringCounts counts;
  counts.fewest = FewestQueens(*whole);
  counts.total = Total(*whole);
  counts.distinctTotal = Total(*distinct);
  counts.coverings = std::move(*whole);
  counts.distinct = std::move(*distinct);
  return counts;
}

int CoveringTally::keepFewest() {
  // From one queen: no board is covered by none.
  const auto first = std::find_if(weighted.begin() + (weighted.empty() ? 0 : 1), weighted.end(),
                                  [](uint64_t w) { return w != 0; });
  if (first == weighted.end()) return 0;
  const auto fewest = static_cast<size_t>(first - weighted.begin());
  for (size_t more = fewest + 1; more < weighted.size(); ++more) weighted[more] = distinctWeighted[more] = 0;
  return static_cast<int>(fewest);
}

double CoveringTally::approximateTotal() const {
  return static_cast<double>(std::accumulate(weighted.begin(), weighted.end(), uint64_t{0})) /
         static_cast<double>(Scale);
}

int FewestQueens(const std::vector<uint64_t>& coveringsByQueens) {
  const auto first = std::find_if(coveringsByQueens.begin(), coveringsByQueens.end(), [](uint64_t c) { return c != 0; });
  return first == coveringsByQueens.end() ? 0 : static_cast<int>(first - coveringsByQueens.begin());
}

uint64_t Total(const std::vector<uint64_t>& coveringsByQueens) {
  return std::accumulate(coveringsByQueens.begin(), coveringsByQueens.end(), uint64_t{0});
}
