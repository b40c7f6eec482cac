// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// SearchTasks: picks the engine for the board size and the processor.
#include "engine/search_tasks.h"

#include <stdexcept>
#include <string>

#include "engine/internal/engine_build.h"

void CheckSearchSettings(const SearchSettings& settings) {
  if (settings.side < 1 || settings.side > notation::EngineMaxSide)
    throw std::invalid_argument("board size " + std::to_string(settings.side) + " is not from 1 to " +
                                std::to_string(notation::EngineMaxSide));
  if (settings.maxQueens < 0 || settings.maxQueens > settings.side)
    throw std::invalid_argument("queen limit " + std::to_string(settings.maxQueens) + " is not from 0 to " +
                                std::to_string(settings.side));
  if (settings.targetTasks < 1) throw std::invalid_argument("the search must be cut into at least one task");
}

SearchTasks::SearchTasks(const SearchSettings& settings) : settings_(settings) {
  CheckSearchSettings(settings);
#if QUEENS_ENGINE_FEATURE_BUILDS && defined(__x86_64__) && defined(__GNUC__)
  const bool popcnt = __builtin_cpu_supports("popcnt");
  // The first AMD processors with the bit-extract instruction run it in microcode, slower than without.
  const bool bmi2 = popcnt && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                    !__builtin_cpu_is("znver1") &&
                    !__builtin_cpu_is("znver2");
  engine_ = bmi2     ? MakeBmi2Build(settings)
            : popcnt ? MakePopcntBuild(settings)
                     : MakePlainBuild(settings);
#else
  engine_ = MakePlainBuild(settings);
#endif
}

SearchTasks::~SearchTasks() = default;

size_t SearchTasks::taskCount() const { return engine_->taskCount(); }

void SearchTasks::runTask(size_t task, CoveringTally& tally, const CoveringSink& sink,
                          const std::atomic<bool>* stop) const {
  if (tally.weighted.size() < static_cast<size_t>(settings_.side + 1)) tally += CoveringTally(settings_.side);
  engine_->run(task, tally, sink, stop);
}
