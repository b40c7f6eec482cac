// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/search_forecast.h"

#include <algorithm>
#include <cmath>
#include <vector>

void SearchForecast::clear() { *this = SearchForecast(); }

void SearchForecast::add(double steps, double seconds, double stepsLeftSample) {
  const double since = seconds - seconds_;
  steps_ = steps;
  seconds_ = seconds;
  // A probe's sample of a tree's size is unbiased but heavy-tailed: most
  // samples fall short and a rare one is far too large. The median of the
  // last looks follows the size without jumping with each of them.
  samples_.push_back(steps + std::max(0.0, stepsLeftSample));
  if (samples_.size() > static_cast<std::size_t>(Looks)) samples_.pop_front();
  std::vector<double> sorted(samples_.begin(), samples_.end());
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
  total_ = std::max(steps, sorted[sorted.size() / 2]);
  medians_.push_back(total_);
  if (medians_.size() > static_cast<std::size_t>(SteadyLooks)) medians_.pop_front();

  if (steps <= 0 || seconds <= 0) return;
  const double target = (total_ - steps) / (steps / seconds);
  if (!shown_) {
    const auto [least, most] = std::minmax_element(medians_.begin(), medians_.end());
    const bool steady = medians_.size() == static_cast<std::size_t>(SteadyLooks) && *most <= SteadyFactor * *least;
    if (steady) shown_ = target;
    return;
  }
  // Counted down by the time that passed, then moved towards the estimate
  // by no more than the factor the time allows.
  const double counted = std::max(0.0, *shown_ - since);
  const double factor = std::pow(MostChange, std::max(0.0, since) / TenSeconds);
  shown_ = counted <= 0 ? target : std::clamp(target, counted / factor, counted * factor);
}
