// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// One build of the bitboard search, compiled for a set of processor
// features; SearchTasks picks the build this processor runs best.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "engine/search_tasks.h"

class EngineBuild {
 public:
  virtual ~EngineBuild() = default;
  virtual size_t taskCount() const = 0;
  virtual void run(size_t task, CoveringTally& tally, const CoveringSink& sink, const std::atomic<bool>* stop) const = 0;
};

std::unique_ptr<EngineBuild> MakePlainBuild(const SearchSettings& settings);
// The copies for processor features, where the build has them
// (QUEENS_ENGINE_FEATURE_BUILDS; the sanitizers' build has the plain one alone).
#if QUEENS_ENGINE_FEATURE_BUILDS
std::unique_ptr<EngineBuild> MakePopcntBuild(const SearchSettings& settings);
std::unique_ptr<EngineBuild> MakeBmi2Build(const SearchSettings& settings);
#endif
