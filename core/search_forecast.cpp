// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/search_forecast.h"

#include <algorithm>
#include <limits>

void SearchForecast::clear() { *this = SearchForecast(); }

double SearchForecast::shareDone() const {
  if (shown_ && seconds_ > 0) return steps_ / (steps_ + *shown_ * steps_ / seconds_);
  return total_ > 0 ? steps_ / total_ : 0.0;
}

void SearchForecast::add(double steps, double seconds, double stepsLeftSample) {
  steps_ = steps;
  seconds_ = seconds;
  // A probe's sample of a tree's size is unbiased but heavy-tailed: most
  // samples fall short and a rare one is far too large. The mean of the
  // last looks' samples keeps the rare large ones, which carry the size,
  // and spreads each over the looks that follow.
  samples_.push_back(steps + std::max(0.0, stepsLeftSample));
  if (samples_.size() > static_cast<std::size_t>(Looks)) samples_.pop_front();
  double sum = 0;
  for (const double sample : samples_) sum += sample;
  total_ = std::max(steps, sum / static_cast<double>(samples_.size()));
  sizes_.push_back(total_);
  if (sizes_.size() > static_cast<std::size_t>(SteadyLooks)) sizes_.pop_front();

  if (steps <= 0 || seconds <= 0) return;
  const double target = (total_ - steps) / (steps / seconds);
  if (!shown_) {
    const auto [least, most] = std::minmax_element(sizes_.begin(), sizes_.end());
    const bool steady = sizes_.size() == static_cast<std::size_t>(SteadyLooks) && *most <= SteadyFactor * *least;
    if (steady) {
      shown_ = target;
      lastShown_.push_back({seconds, target});
    }
    return;
  }
  // Towards the estimate, but within MostChange of what each time left
  // shown in the last ten seconds has counted down to since (while that is
  // more than a second: the end may come sooner than shown).
  while (!lastShown_.empty() && seconds - lastShown_.front().seconds > TenSeconds) lastShown_.pop_front();
  double least = 0, most = std::numeric_limits<double>::infinity();
  for (const Shown& before : lastShown_) {
    const double counted = before.left - (seconds - before.seconds);
    if (counted <= 1) continue;
    least = std::max(least, counted / MostChange);
    most = std::min(most, counted * MostChange);
  }
  // Limits that no longer meet (the estimate moved both ways): the latest look's.
  if (least > most && !lastShown_.empty()) {
    const double counted = std::max(0.0, lastShown_.back().left - (seconds - lastShown_.back().seconds));
    least = counted / MostChange;
    most = counted * MostChange;
  }
  shown_ = std::clamp(target, least, std::max(least, most));
  lastShown_.push_back({seconds, *shown_});
}
