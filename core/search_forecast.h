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
  // Looks kept to judge the size by: the mean of their samples.
  static constexpr int Looks = 40;
  // The size holds steady when its last this many values agree within SteadyFactor.
  static constexpr int SteadyLooks = 8;
  static constexpr double SteadyFactor = 2.0;
  // Once shown, the time left stays within this factor of what each time
  // left shown in the last TenSeconds has counted down to since.
  static constexpr double MostChange = 1.8;
  static constexpr double TenSeconds = 10.0;

  // One more look at the search: the steps taken, the seconds searched, and
  // a sample of the steps still ahead of it to its end.
  void add(double steps, double seconds, double stepsLeftSample);
  void clear();

  // The whole search's steps as estimated (0 before any look).
  double totalSteps() const { return total_; }
  // The share of the whole search done, 0 to 1 (0 before any look); once
  // the time left is shown, the share that goes with it, which moves as
  // calmly.
  double shareDone() const;
  // The seconds to the whole search's end, once the estimate holds steady.
  std::optional<double> secondsLeft() const { return shown_; }

 private:
  double steps_ = 0;
  double seconds_ = 0;
  double total_ = 0;
  std::deque<double> samples_;  // the last Looks looks' whole-search sizes
  std::deque<double> sizes_;    // the last SteadyLooks sizes worked out from them
  std::optional<double> shown_;
  struct Shown {
    double seconds, left;
  };
  std::deque<Shown> lastShown_;  // the time left shown over the last TenSeconds
};
