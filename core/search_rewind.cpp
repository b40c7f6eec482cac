// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/search_rewind.h"

#include <algorithm>

void SearchRewind::clear() {
  slices_.clear();
  reached_ = 0;
}

void SearchRewind::sliceStarts(const CoverSearch& search) {
  const long long at = search.stepsTaken();
  while (!slices_.empty() && slices_.back().position.stepsTaken >= at) slices_.pop_back();
  slices_.push_back({search.position(), search.usesCut()});
  if (slices_.size() > MostSlices) slices_.pop_front();
  reached_ = at;
}

void SearchRewind::sliceEnded(const CoverSearch& search) { reached_ = std::max(reached_, search.stepsTaken()); }

const SearchRewind::SliceStart* SearchRewind::sliceHolding(long long steps) const {
  const auto after = std::upper_bound(slices_.begin(), slices_.end(), steps, [](long long s, const SliceStart& slice) {
    return s < slice.position.stepsTaken;
  });
  if (after == slices_.begin()) return nullptr;
  return &*(after - 1);
}

bool SearchRewind::stepBack(CoverSearch& search) {
  const long long target = search.stepsTaken() - 1;
  const SliceStart* slice = target >= 0 ? sliceHolding(target) : nullptr;
  if (slice == nullptr) return false;
  const bool cut = search.usesCut();
  search.restorePosition(slice->position);
  search.setCut(slice->cut);
  if (const long long steps = target - slice->position.stepsTaken; steps > 0) search.runSteps(static_cast<int>(steps));
  search.setCut(cut);
  return true;
}

bool SearchRewind::stepForward(CoverSearch& search) {
  if (stepsAhead(search) <= 0) return false;
  const SliceStart* slice = sliceHolding(search.stepsTaken());
  if (slice == nullptr) return false;
  const bool cut = search.usesCut();
  search.setCut(slice->cut);
  search.runSteps(1);
  search.setCut(cut);
  return true;
}

long long SearchRewind::stepsAhead(const CoverSearch& search) const {
  // A hand move leaves the search's count of steps where it was, with no slice remembered.
  return slices_.empty() ? 0 : std::max(0LL, reached_ - search.stepsTaken());
}
