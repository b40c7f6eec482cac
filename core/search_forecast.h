// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a player is told of the whole search's size and time left, from the
// rough samples that probes of the search tree give (SearchEstimate): a
// size that does not swing with each sample, and a time left shown only
// once that size holds steady, then changing by at most a factor of two in
// ten seconds beyond its own counting down.
#pragma once

#include <deque>
#include <optional>

class SearchForecast {
 public:
  // Looks kept to judge the size by: a median over them.
  static constexpr int Looks = 40;
  // The size holds steady when this many last medians agree within SteadyFactor.
  static constexpr int SteadyLooks = 8;
  static constexpr double SteadyFactor = 2.0;
  // Once shown, the time left moves towards the estimate by at most this
  // factor in TenSeconds, beyond the clock's own counting down.
  static constexpr double MostChange = 1.8;
  static constexpr double TenSeconds = 10.0;

  // One more look at the search: the steps taken, the seconds searched, and
  // a sample of the steps still ahead of it to its end.
  void add(double steps, double seconds, double stepsLeftSample);
  void clear();

  // The whole search's steps as estimated (0 before any look).
  double totalSteps() const { return total_; }
  // The share of the whole search done, 0 to 1 (0 before any look).
  double shareDone() const { return total_ > 0 ? steps_ / total_ : 0.0; }
  // The seconds to the whole search's end, once the estimate holds steady.
  std::optional<double> secondsLeft() const { return shown_; }

 private:
  double steps_ = 0;
  double seconds_ = 0;
  double total_ = 0;
  std::deque<double> samples_;  // the last Looks looks' whole-search sizes
  std::deque<double> medians_;  // the last SteadyLooks medians of them
  std::optional<double> shown_;
};
