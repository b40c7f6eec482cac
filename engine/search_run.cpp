// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Threads pull tasks from a shared counter in task order, which puts the
// large first subtrees early and keeps every thread busy to the end.
#include "engine/search_run.h"

#include <algorithm>
#include <array>
#include <set>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/internal/board_symmetry.h"
#include "engine/internal/invariant_coverings.h"

void CheckSearchRunOptions(const SearchRunOptions& options) {
  if (options.parts < 1) throw std::invalid_argument("the number of parts " + std::to_string(options.parts) + " is not at least 1");
  if (options.part < 1 || options.part > options.parts)
    throw std::invalid_argument("part " + std::to_string(options.part) + " is not from 1 to " +
                                std::to_string(options.parts));
  if (options.threads < 1 || options.threads > SearchRunOptions::MostThreads)
    throw std::invalid_argument(std::to_string(options.threads) + " threads are not from 1 to " +
                                std::to_string(SearchRunOptions::MostThreads));
}

namespace {

// Runs the tasks of search listed in `tasks` on options.threads threads and
// sums what they find; each task's own tally also goes to onTask, when set
// (on the thread that ran it, one call at a time).
CoveringTally RunTaskList(const SearchTasks& search, const std::vector<size_t>& tasks, const SearchRunOptions& options,
                          const std::function<void(size_t, const CoveringTally&)>& onTask = {}) {
  const int side = search.settings().side;
  const auto start = std::chrono::steady_clock::now();
  const auto stopped = [&] { return options.stop != nullptr && options.stop->load(); };
  std::atomic<size_t> next{0};
  std::mutex mutex;
  std::condition_variable done;
  size_t finished = 0;
  int running = std::max(1, std::min(options.threads, static_cast<int>(tasks.size())));
  CoveringTally total(side);
  const auto work = [&] {
    CoveringTally one(side);
    for (size_t i; (i = next.fetch_add(1)) < tasks.size() && !stopped();) {
      std::fill(one.weighted.begin(), one.weighted.end(), 0);
      std::fill(one.distinctWeighted.begin(), one.distinctWeighted.end(), 0);
      one.nodes = 0;
      search.runTask(tasks[i], one, {}, options.stop);
      const std::lock_guard lock(mutex);
      total += one;
      if (onTask) onTask(tasks[i], one);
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
      p.tasksTotal = tasks.size();
      p.coverings = total.approximateTotal();
      p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      lock.unlock();
      options.onProgress(p);
      lock.lock();
    }
  }
  for (std::thread& t : threads) t.join();
  total.checkWhole();
  return total;
}

// The classes of coverings up to symmetry, by Burnside's lemma (see
// invariant_coverings.h): each covering the part found once, and in the
// first part the coverings each symmetry besides the identity keeps.
void AddClasses(CoveringTally& tally, const SearchSettings& settings, const SearchRunOptions& options) {
  if (!settings.distinct) return;
  tally.distinctWeighted = tally.weighted;
  if (options.part != 1) return;
  for (int g = 1; g < BoardSymmetry::Count; ++g) {
    const std::vector<uint64_t> kept = CountInvariantCoverings(settings.side, g, settings.maxQueens, options.stop);
    for (size_t k = 0; k < kept.size() && k < tally.distinctWeighted.size(); ++k) {
      uint64_t weighted = 0;
      tally.overflowed |= __builtin_mul_overflow(kept[k], CoveringTally::Scale, &weighted);
      tally.addDistinct(k, weighted);
    }
  }
}

std::vector<size_t> TasksOfPart(const SearchTasks& search, const SearchRunOptions& options) {
  std::vector<size_t> mine;
  for (size_t t = static_cast<size_t>(options.part - 1); t < search.taskCount(); t += static_cast<size_t>(options.parts))
    mine.push_back(t);
  return mine;
}

// The fewest non-attacking queens that cover an n×n board as published
// (OEIS A075324), by side; 0 where the value is not at hand. Only where the
// search starts: it proves the number itself, and a wrong entry costs time,
// never a count.
constexpr std::array<int, notation::EngineMaxSide + 1> PublishedFewest = {
    0, 1, 1, 1, 3, 3, 4, 4, 5, 5, 5, 5, 7, 7, 8, 9, 9, 9, 10, 11, 11, 11, 12, 13, 13, 13, 14, 0, 0, 0, 0, 17, 0};

// The first queen limit to try, given the lower bound and the highest limit.
int FirstLimit(int side, int bound, int highest) {
  const int published = PublishedFewest[static_cast<size_t>(side)];
  // Without a published value, one above the bound: queens that may not
  // attack each other rarely get down to it on boards past 11 by 11, and a
  // search at a limit counts the coverings with fewer queens too.
  const int guess = published > 0 ? published : bound + 1;
  return std::clamp(guess, bound, highest);
}

// A listing of the fewest coverings of the whole board, in two passes. The
// count with symmetry and bulk counting finds the fewest number, and which
// tasks hold coverings with it; the listing then visits those tasks alone,
// with symmetry too, and turns each covering found into its images, since a
// search with symmetry finds one or more of each set of images. The
// coverings are listed in order of their sorted squares.
FewestResult SearchFewest(SearchSettings settings, const SearchRunOptions& options, std::vector<size_t>* holding);

FewestResult ListFewest(SearchSettings settings, const SearchRunOptions& options) {
  SearchRunOptions counting = options;
  counting.sink = {};
  settings.symmetry = true;
  SearchSettings countSettings = settings;
  countSettings.distinct = false;
  std::vector<size_t> holding;  // the tasks with a covering at the fewest number
  FewestResult result = SearchFewest(countSettings, counting, &holding);
  if (result.queens == 0 || (options.stop != nullptr && options.stop->load())) return result;
  const auto fewest = static_cast<size_t>(result.queens);
  settings.maxQueens = result.queens;
  const SearchTasks search(settings);
  std::sort(holding.begin(), holding.end());
  const BoardSymmetry symmetry(settings.side);
  std::set<std::vector<int>> found;
  std::mutex mutex;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    std::vector<std::vector<int>> mine;
    const CoveringSink collect = [&](const std::vector<int>& squares) {
      if (squares.size() != fewest) return;
      std::vector<int> image(squares.size());
      for (int g = 0; g < BoardSymmetry::Count; ++g) {
        for (size_t i = 0; i < squares.size(); ++i) image[i] = symmetry.image(g, squares[i]);
        std::sort(image.begin(), image.end());
        mine.push_back(image);
      }
    };
    CoveringTally scratch(settings.side);
    for (size_t i; (i = next.fetch_add(1)) < holding.size();) {
      if (options.stop != nullptr && options.stop->load()) break;
      search.runTask(holding[i], scratch, collect, options.stop);
    }
    const std::lock_guard lock(mutex);
    found.insert(mine.begin(), mine.end());
  };
  std::vector<std::thread> threads;
  const int helpers = std::max(1, std::min(options.threads, static_cast<int>(holding.size())));
  for (int i = 0; i < helpers; ++i) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  if (options.stop != nullptr && options.stop->load()) return result;

  // The listing's own count: one for each covering listed.
  result.tally.weighted[fewest] = 0;
  result.tally.add(fewest, found.size(), CoveringTally::Scale);
  if (settings.distinct) {
    FewestResult distinct = SearchFewest(settings, counting, nullptr);
    result.tally.distinctWeighted = distinct.tally.distinctWeighted;
  }
  for (const std::vector<int>& covering : found) {
    if (options.stop != nullptr && options.stop->load()) break;
    options.sink(covering);
  }
  result.tally.checkWhole();
  return result;
}

}  // namespace

CoveringTally RunSearchTasks(const SearchTasks& search, const SearchRunOptions& options) {
  CheckSearchRunOptions(options);
  const std::vector<size_t> mine = TasksOfPart(search, options);
  if (options.sink) {
    CoveringTally tally(search.settings().side);
    for (size_t t : mine) {
      if (options.stop != nullptr && options.stop->load()) break;
      search.runTask(t, tally, options.sink, options.stop);
    }
    AddClasses(tally, search.settings(), options);
    tally.checkWhole();
    return tally;
  }
  CoveringTally total = RunTaskList(search, mine, options);
  AddClasses(total, search.settings(), options);
  total.checkWhole();
  return total;
}

// Spencer's bound: no n×n board is dominated by fewer than (n - 1) / 2 queens,
// attacking or not; rounded up that is n / 2.
int FewestQueensLowerBound(int side) { return std::max(1, side / 2); }

namespace {

// FindFewest; holding, when set, gets the tasks that hold a covering with
// the fewest number.
FewestResult SearchFewest(SearchSettings settings, const SearchRunOptions& options, std::vector<size_t>* holding) {
  FewestResult result;
  const int bound = FewestQueensLowerBound(settings.side);
  const int highest = settings.maxQueens > 0 ? std::min(settings.maxQueens, settings.side) : settings.side;
  result.tally = CoveringTally(settings.side);
  if (highest < bound) return result;  // the bound is proven: nothing to search
  // A listing of the whole board takes the fast way; a part of a listing
  // lists the part's own coverings, found without symmetry, from the bound up.
  if (options.sink && options.parts == 1) return ListFewest(settings, options);
  const int first = options.sink ? bound : FirstLimit(settings.side, bound, highest);
  std::vector<std::pair<size_t, size_t>> fewestOfTask;  // task, its fewest queens
  for (int limit = first; limit <= highest; ++limit) {
    settings.maxQueens = limit;
    const SearchTasks search(settings);
    SearchRunOptions limited = options;
    if (options.onProgress)
      limited.onProgress = [&](SearchProgress p) {
        p.queenLimit = limit;
        options.onProgress(p);
      };
    fewestOfTask.clear();
    const auto onTask = [&](size_t task, const CoveringTally& one) {
      for (size_t k = 1; k < one.weighted.size(); ++k)
        if (one.weighted[k] != 0) {
          fewestOfTask.emplace_back(task, k);
          return;
        }
    };
    if (options.sink) {
      result.tally = RunSearchTasks(search, limited);
    } else {
      CheckSearchRunOptions(limited);
      result.tally = RunTaskList(search, TasksOfPart(search, limited), limited,
                                 holding != nullptr ? std::function<void(size_t, const CoveringTally&)>(onTask)
                                                    : std::function<void(size_t, const CoveringTally&)>());
      AddClasses(result.tally, settings, limited);
      result.tally.checkWhole();
    }
    if (options.stop != nullptr && options.stop->load()) return result;
    result.queens = result.tally.keepFewest();
    if (result.queens != 0) {
      if (holding != nullptr)
        for (const auto& [task, k] : fewestOfTask)
          if (k == static_cast<size_t>(result.queens)) holding->push_back(task);
      return result;
    }
  }
  return result;
}

}  // namespace

FewestResult FindFewest(SearchSettings settings, const SearchRunOptions& options) {
  CheckSearchSettings(settings);
  CheckSearchRunOptions(options);
  return SearchFewest(settings, options, nullptr);
}
