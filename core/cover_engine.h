// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The interface of the covering engines behind CoverTasks.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

#include "core/cover_tasks.h"

class CoverEngine {
 public:
  virtual ~CoverEngine() = default;
  virtual size_t taskCount() const = 0;
  virtual void run(size_t task, CoverTally& tally, const CoveringSink& sink, const std::atomic<bool>* stop) const = 0;
};

std::unique_ptr<CoverEngine> MakePlainCoverEngine(const CoverSettings& settings);
std::unique_ptr<CoverEngine> MakePopcntCoverEngine(const CoverSettings& settings);
std::unique_ptr<CoverEngine> MakeBmi2CoverEngine(const CoverSettings& settings);
