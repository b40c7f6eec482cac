// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The processor count that the engine's threads and the cut's helpers
// follow is that of the processors the process may run on, as taskset or a
// batch system sets them, not the machine's.
#include <gtest/gtest.h>

#include <thread>

#include "platform/usable_processors.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

#if defined(__linux__)
TEST(UsableProcessors, FollowTheAffinityMask) {
  // On a thread of its own, so that narrowing its mask leaves the others alone.
  int all = 0, one = 0, two = 0;
  std::thread probe([&] {
    cpu_set_t mask;
    CPU_ZERO(&mask);
    ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
    all = UsableProcessors();
    EXPECT_EQ(all, CPU_COUNT(&mask));
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
      if (CPU_ISSET(cpu, &mask)) {
        CPU_SET(cpu, &narrow);
        if (++kept == 1) {
          ASSERT_EQ(sched_setaffinity(0, sizeof narrow, &narrow), 0);
          one = UsableProcessors();
        }
      }
    if (kept == 2) {
      ASSERT_EQ(sched_setaffinity(0, sizeof narrow, &narrow), 0);
      two = UsableProcessors();
    }
  });
  probe.join();
  EXPECT_GE(all, 1);
  EXPECT_EQ(one, 1);
  if (all >= 2) {
    EXPECT_EQ(two, 2);
  }
}
#endif

}  // namespace
