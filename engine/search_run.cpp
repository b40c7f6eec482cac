// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Threads pull tasks from a shared counter in task order, which puts the
// large first subtrees early and keeps every thread busy to the end.
#include "engine/search_run.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

void CheckSearchRunOptions(const SearchRunOptions& options) {
  if (options.parts < 1) throw std::invalid_argument("the number of parts " + std::to_string(options.parts) + " is not at least 1");
  if (options.part < 1 || options.part > options.parts)
    throw std::invalid_argument("part " + std::to_string(options.part) + " is not from 1 to " +
                                std::to_string(options.parts));
  if (options.threads < 1 || options.threads > SearchRunOptions::MostThreads)
    throw std::invalid_argument(std::to_string(options.threads) + " threads are not from 1 to " +
                                std::to_string(SearchRunOptions::MostThreads));
}

CoveringTally RunSearchTasks(const SearchTasks& search, const SearchRunOptions& options) {
  CheckSearchRunOptions(options);
  const int side = search.settings().side;
  std::vector<size_t> mine;
  for (size_t t = static_cast<size_t>(options.part - 1); t < search.taskCount(); t += static_cast<size_t>(options.parts))
    mine.push_back(t);
  const auto start = std::chrono::steady_clock::now();
  const auto stopped = [&] { return options.stop != nullptr && options.stop->load(); };

  if (options.sink) {
    CoveringTally tally(side);
    for (size_t t : mine) {
      if (stopped()) break;
      search.runTask(t, tally, options.sink, options.stop);
    }
    return tally;
  }

  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable done;
  size_t finished = 0;
  int running = options.threads;
  CoveringTally total(side);
  const auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < mine.size() && !stopped();) {
      CoveringTally one(side);
      search.runTask(mine[i], one, {}, options.stop);
      const std::lock_guard lock(mutex);
      total += one;
      ++finished;
    }
    const std::lock_guard lock(mutex);
    --running;
    done.notify_all();
  };
  std::vector<std::thread> threads;
  for (int i = running; i > 0; --i) threads.emplace_back(work);
  {
    std::unique_lock lock(mutex);
    while (!done.wait_for(lock, std::chrono::milliseconds(250), [&] { return running == 0; })) {
      if (!options.onProgress) continue;
      SearchProgress p;
      p.tasksDone = finished;
      p.tasksTotal = mine.size();
      p.coverings = total.approximateTotal();
      p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      lock.unlock();
      options.onProgress(p);
      lock.lock();
    }
  }
  for (std::thread& t : threads) t.join();
  return total;
}

// Spencer's bound: no n×n board is dominated by fewer than (n - 1) / 2 queens,
// attacking or not; rounded up that is n / 2.
int FewestQueensLowerBound(int side) { return std::max(1, side / 2); }

FewestResult FindFewest(SearchSettings settings, const SearchRunOptions& options) {
  CheckSearchSettings(settings);
  CheckSearchRunOptions(options);
  FewestResult result;
  // Queens that may not attack each other rarely get down to the bound on
  // boards past 11 by 11, so the first search allows one queen more: it counts
  // the coverings with either number at once, where searching at the bound
  // first would only prove it short, at a good part of the cost. A listing
  // starts at the bound, as it must show only coverings with the fewest.
  const int bound = FewestQueensLowerBound(settings.side);
  const int highest = settings.maxQueens > 0 ? std::min(settings.maxQueens, settings.side) : settings.side;
  result.tally = CoveringTally(settings.side);
  if (highest < bound) return result;  // the bound is proven: nothing to search
  const int first = std::min(highest, options.sink ? bound : bound + 1);
  for (int limit = first; limit <= highest; ++limit) {
    settings.maxQueens = limit;
    const SearchTasks search(settings);
    SearchRunOptions limited = options;
    if (options.onProgress)
      limited.onProgress = [&](SearchProgress p) {
        p.queenLimit = limit;
        options.onProgress(p);
      };
    result.tally = RunSearchTasks(search, limited);
    if (options.stop != nullptr && options.stop->load()) return result;
    for (int k = 1; k <= limit; ++k)
      if (result.tally.weighted[static_cast<size_t>(k)] != 0) {
        result.queens = k;
        // Keep what a search at this limit would have found: no counts above it.
        for (size_t more = static_cast<size_t>(k) + 1; more < result.tally.weighted.size(); ++more)
          result.tally.weighted[more] = result.tally.distinctWeighted[more] = 0;
        return result;
      }
  }
  return result;
}
