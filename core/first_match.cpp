// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "core/first_match.h"

#include <algorithm>
#include <chrono>

#include "platform/usable_processors.h"

#ifndef QUEENS_NO_THREADS

FirstMatchFinder::FirstMatchFinder(int helpers) {
  for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { help(); });
}

FirstMatchFinder::~FirstMatchFinder() {
  stopping_.store(true);
  job_.fetch_add(uint64_t{1} << 32);
  job_.notify_all();
  for (auto& thread : threads_) thread.join();
}

int FirstMatchFinder::DefaultHelpers() { return std::clamp(UsableProcessors() - 1, 0, 7); }

#else

FirstMatchFinder::FirstMatchFinder(int) {}

FirstMatchFinder::~FirstMatchFinder() = default;

int FirstMatchFinder::DefaultHelpers() { return 0; }

#endif

void FirstMatchFinder::testItems() {
  while (true) {
    const int item = nextItem_.fetch_add(1, std::memory_order_relaxed);
    if (item >= count_ || item >= firstMatch_.load(std::memory_order_relaxed)) return;
    if (!(*test_)(item)) continue;
    int first = firstMatch_.load(std::memory_order_relaxed);
    while (item < first && !firstMatch_.compare_exchange_weak(first, item, std::memory_order_relaxed)) {
    }
  }
}

int FirstMatchFinder::find(int count, const std::function<bool(int)>& test) {
  if (helpers() == 0 || count <= 1) {
    for (int item = 0; item < count; ++item)
      if (test(item)) return item;
    return -1;
  }
  count_ = count;
  test_ = &test;
  nextItem_.store(0, std::memory_order_relaxed);
  firstMatch_.store(count, std::memory_order_relaxed);
  // Every helper has left the last job (below), so none works on this one yet.
  const uint64_t generation = (job_.load(std::memory_order_relaxed) >> 32) + 1;
  job_.store(generation << 32 | JoinBit, std::memory_order_release);
  job_.notify_all();
  testItems();
  // No helper joins from now on; wait for those that did to finish their item.
  job_.fetch_and(~JoinBit, std::memory_order_acq_rel);
  while ((job_.load(std::memory_order_acquire) & WorkingMask) != 0) {
  }
  const int first = firstMatch_.load(std::memory_order_relaxed);
  return first < count ? first : -1;
}

#ifndef QUEENS_NO_THREADS
void FirstMatchFinder::help() {
  uint64_t done = 0;  // the generation of the last job this helper took part in or missed
  while (true) {
    uint64_t job = job_.load(std::memory_order_acquire);
    if (stopping_.load()) return;
    if ((job >> 32) == done || (job & JoinBit) == 0) {
      // Jobs come one right after another while a search runs: look again
      // for a while before sleeping, since waking a sleeping thread takes
      // longer than many a test.
      const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
      bool changed = false;
      while (!changed && std::chrono::steady_clock::now() < until)
        for (int i = 0; i < 64 && !changed; ++i) changed = job_.load(std::memory_order_relaxed) != job;
      if (!changed) job_.wait(job, std::memory_order_relaxed);
      continue;
    }
    if (!job_.compare_exchange_weak(job, job + 1, std::memory_order_acq_rel)) continue;
    done = job >> 32;
    testItems();
    job_.fetch_sub(1, std::memory_order_release);
  }
}
#endif
