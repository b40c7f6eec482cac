// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/search_forecast.h"

#include <algorithm>
#include <cmath>

void SearchForecast::clear() { *this = SearchForecast(); }

double SearchForecast::shareDone() const {
  if (shown_ && seconds_ > 0) return steps_ / (steps_ + *shown_ * steps_ / seconds_);
  return total_ > 0 ? steps_ / total_ : 0.0;
}

void SearchForecast::add(double steps, double seconds, double stepsLeftSample) {
  const double since = seconds - seconds_;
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
    if (steady) shown_ = target;
    return;
  }
  // Counted down by the time that passed, then moved towards the estimate
  // by no more than the factor the time allows.
  const double counted = std::max(0.0, *shown_ - since);
  const double factor = std::pow(MostChange, std::max(0.0, since) / TenSeconds);
  shown_ = counted <= 0 ? target : std::clamp(target, counted / factor, counted * factor);
}
