// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// CoverTasks: picks the engine for the board size and the processor.
#include "core/cover_tasks.h"

#include <stdexcept>

#include "core/cover_engine.h"

CoverTasks::CoverTasks(const CoverSettings& settings) : settings_(settings) {
  if (settings.size < 1 || settings.size > MaxSize) throw std::invalid_argument("board size out of range");
#if defined(__x86_64__) && defined(__GNUC__)
  const bool popcnt = __builtin_cpu_supports("popcnt");
  // The first AMD processors with the bit-extract instruction run it in microcode, slower than without.
  const bool bmi2 = popcnt && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
                    !__builtin_cpu_is("znver1") &&
                    !__builtin_cpu_is("znver2");
#else
  const bool popcnt = false, bmi2 = false;
#endif
  engine_ = bmi2     ? MakeBmi2CoverEngine(settings)
            : popcnt ? MakePopcntCoverEngine(settings)
                     : MakePlainCoverEngine(settings);
}

CoverTasks::~CoverTasks() = default;

size_t CoverTasks::taskCount() const { return engine_->taskCount(); }

void CoverTasks::runTask(size_t task, CoverTally& tally, const CoveringSink& sink,
                          const std::atomic<bool>* stop) const {
  if (tally.weighted.size() < static_cast<size_t>(settings_.size + 1)) tally += CoverTally(settings_.size);
  engine_->run(task, tally, sink, stop);
}
