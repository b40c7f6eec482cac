// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Finds the first of a row of items that passes a test, with helper threads
// testing later items at the same time. The answer is the one a test of each
// item in turn would give; the helpers only make it come sooner when each
// test takes a while and most fail.
//
// A build for a platform without threads (WebAssembly in a page that is not
// cross-origin isolated) defines QUEENS_NO_THREADS: the finder then starts
// no thread, whatever number it is given, and tests the items in turn.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#ifndef QUEENS_NO_THREADS
#include <thread>
#include <vector>
#endif

class FirstMatchFinder {
 public:
  // helpers: threads beside the caller's; with none, find() tests the items
  // one after another on the caller's thread.
  explicit FirstMatchFinder(int helpers);
  ~FirstMatchFinder();
  FirstMatchFinder(const FirstMatchFinder&) = delete;
  FirstMatchFinder& operator=(const FirstMatchFinder&) = delete;

  // One fewer than the machine's cores, at most seven: a row of tests is
  // rarely longer than a few dozen, and the caller tests too.
  static int DefaultHelpers();

#ifndef QUEENS_NO_THREADS
  int helpers() const { return static_cast<int>(threads_.size()); }
#else
  int helpers() const { return 0; }
#endif

  // The index of the first of count items for which test(index) holds, or
  // -1 when none does. test is called from several threads at once, and
  // may be called for items after the first that holds; it must only read
  // what stays unchanged until find() returns.
  int find(int count, const std::function<bool(int)>& test);

 private:
  void help();
  void testItems();

  // The job's generation (high 32 bits), whether helpers may still join it
  // (JoinBit), and how many are working on it (the bits below).
  static constexpr uint64_t JoinBit = uint64_t{1} << 31;
  static constexpr uint64_t WorkingMask = JoinBit - 1;
  std::atomic<uint64_t> job_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<int> nextItem_{0};
  std::atomic<int> firstMatch_{0};
  int count_ = 0;
  const std::function<bool(int)>* test_ = nullptr;
#ifndef QUEENS_NO_THREADS
  std::vector<std::thread> threads_;
#endif
};
