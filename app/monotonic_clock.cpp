// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/monotonic_clock.h"

namespace {

class SteadyClock : public MonotonicClock {
 public:
  std::chrono::nanoseconds now() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
  }
};

}  // namespace

const MonotonicClock& MonotonicClock::system() {
  static const SteadyClock clock;
  return clock;
}
