// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering search on bitboards sized to the board, as one build of the
// engine: the board's lines and the task list made once, and each task
// walked on its own (subtree_walker.h). A template over the number of 64-bit
// words a board takes; included by make_bitboard_search.h only.
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "engine/covering_tally.h"
#include "engine/internal/bitboard_task.h"
#include "engine/internal/board_symmetry.h"
#include "engine/internal/engine_build.h"
#include "engine/internal/search_board.h"
#include "engine/internal/subtree_walker.h"
#include "engine/internal/task_cutting.h"
#include "engine/search_tasks.h"

namespace {

template <int W>
class BitboardSearch final : public EngineBuild {
 public:
  explicit BitboardSearch(const SearchSettings& settings) : board_(settings) {
    const BoardSymmetry symmetry(settings.side);
    tasks_ = TaskCutting<W>(board_, symmetry).Cut(settings.symmetry, settings.targetTasks);
  }

  size_t taskCount() const override { return tasks_.size(); }

  void run(size_t index, CoveringTally& tally, const CoveringSink& sink, const std::atomic<bool>* stop) const override {
    SubtreeWalker<W>(board_, tasks_.at(index), tally, sink, stop).Walk();
  }

 private:
  SearchBoard<W> board_;
  std::vector<BitboardTask<W>> tasks_;
};

}  // namespace
