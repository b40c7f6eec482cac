// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The time the window's pacing reads: the system's steady clock, or one a
// test moves by hand, so that what happens per frame can be tested exactly.
#pragma once

#include <chrono>

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  // Time since some fixed point; never goes back.
  virtual std::chrono::nanoseconds now() const = 0;

  // The system's steady clock.
  static const MonotonicClock& system();
};

// A clock that stands still until advanced: for tests.
class ManualClock : public MonotonicClock {
 public:
  std::chrono::nanoseconds now() const override { return now_; }
  void advance(std::chrono::nanoseconds by) { now_ += by; }

 private:
  std::chrono::nanoseconds now_{0};
};
