// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What lets GO's search go back a step and forward again through the same
// steps: where each slice started and whether it ran with the cut. A step
// back puts the search where the slice holding that step started and plays
// it again up to the step before; the search is deterministic, so the
// steps played again are the steps played then.
#pragma once

#include <cstddef>
#include <deque>

#include "core/cover_search.h"

class SearchRewind {
 public:
  // The most slices remembered; every slice is one step at least, so at
  // least this many steps can be gone back over.
  static constexpr std::size_t MostSlices = 100'000;

  // Forgets every slice (the search was restarted or changed by hand).
  void clear();
  // A slice runs from where search stands, with its cut as set: the slices
  // that began after this point (stepped back over) are forgotten.
  void sliceStarts(const CoverSearch& search);
  // The slice has ended where search stands.
  void sliceEnded(const CoverSearch& search);

  // Takes search (not running) one step back: false, changing nothing, at
  // the first step remembered.
  bool stepBack(CoverSearch& search);
  // Takes search one step forward along the steps gone back over, with the
  // cut they ran with: false, changing nothing, when none lie ahead.
  bool stepForward(CoverSearch& search);
  // Steps gone back over that lie ahead.
  long long stepsAhead(const CoverSearch& search) const;

 private:
  struct SliceStart {
    CoverSearch::Position position;
    bool cut = false;
  };
  // The slice that holds step number `steps` (the one that starts at it or
  // before it, the latest); none before the first.
  const SliceStart* sliceHolding(long long steps) const;

  std::deque<SliceStart> slices_;  // by their first step, ascending
  long long reached_ = 0;          // the furthest step the slices reached
};
