// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The bitboard search cut into a fixed list of tasks: a root for each orbit
// of the first queen (or one root, without symmetry), split level by level in
// search order until there are enough. The list depends on the side and the
// settings' symmetry and target alone, so every machine and every queen
// limit gets the same tasks. Included by the engine's build sources only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/covering_tally.h"
#include "engine/internal/bitboard_task.h"
#include "engine/internal/board_symmetry.h"
#include "engine/internal/search_board.h"
#include "engine/internal/square_set.h"

namespace {

template <int W>
class TaskCutting {
 public:
  TaskCutting(const SearchBoard<W>& board, const BoardSymmetry& symmetry) : board_(board), symmetry_(symmetry) {}

  // The tasks, at least `target` where the board has that many subtrees;
  // with `useSymmetry`, one root for each orbit of the first queen.
  std::vector<BitboardTask<W>> Cut(bool useSymmetry, size_t target) const {
    const SquareSet<W>& all = board_.allSquares();
    std::vector<BitboardTask<W>> level;
    if (!useSymmetry) {
      BitboardTask<W> root;
      root.uncovered = root.free = all;
      root.weights[0] = CoveringTally::Scale;
      level.push_back(root);
    } else {
      // The orbits whose squares a reflection keeps in place come first: only
      // half the coverings of their roots are searched (see AddMirrorHalf),
      // so the more coverings they take, the less work in all.
      std::vector<std::vector<int>> order = symmetry_.orbits();
      std::stable_partition(order.begin(), order.end(),
                            [&](const std::vector<int>& orbit) { return MirrorKeeping(orbit.front()) >= 0; });
      SquareSet<W> earlier;  // squares of the orbits before: no queen there
      for (const std::vector<int>& orbit : order) {
        BitboardTask<W> root;
        const int first = orbit.front();
        const SquareSet<W>& covered = board_.linesThrough(first);
        root.uncovered = all.without(covered);
        root.free = all.without(covered).without(earlier);
        for (int square : orbit) root.orbit.set(square);
        root.depth = 1;
        root.inOrbit = 1;
        for (int inOrbit = 1; inOrbit <= 8; ++inOrbit)
          root.weights[static_cast<size_t>(inOrbit)] =
              orbit.size() * CoveringTally::Scale / static_cast<uint64_t>(inOrbit);
        root.queens = {first};
        for (int square : orbit) earlier.set(square);
        const int mirror = MirrorKeeping(first);
        if (mirror >= 0 && root.uncovered.any())
          AddMirrorHalf(root, mirror, level);
        else
          level.push_back(root);
      }
    }
    // Split level by level, in search order, until there are enough tasks. The
    // queen limit plays no part here, so that every limit gets the same tasks
    // and a part of the work stays the same subtrees from one limit to the next.
    while (level.size() < target) {
      std::vector<BitboardTask<W>> next;
      bool split = false;
      for (const BitboardTask<W>& task : level) {
        if (!task.uncovered.any()) {
          next.push_back(task);
          continue;
        }
        int fewest = 0;
        const int square = board_.BranchSquare(task.uncovered, task.free, fewest);
        if (fewest == 0) continue;
        split = true;
        SquareSet<W> allowed = task.free;
        (task.free & board_.linesThrough(square)).forEach([&](int queen) {
          BitboardTask<W> child = task;
          const SquareSet<W>& covered = board_.linesThrough(queen);
          child.uncovered = task.uncovered.without(covered);
          child.free = allowed.without(covered);
          child.depth = task.depth + 1;
          child.inOrbit = task.inOrbit + (task.orbit.test(queen) ? 1 : 0);
          child.queens.push_back(queen);
          next.push_back(std::move(child));
          allowed.reset(queen);
          return true;
        });
      }
      level = std::move(next);
      if (!split) break;
    }
    return level;
  }

 private:
  // A root whose first queen stands on the axis of a reflection is its own
  // mirror image, and so is the set of its coverings; but no covering is its
  // own image, since a square and its image share a line (and no queen
  // stands on the axis, a line of the first queen). So one covering of each
  // pair is searched, and counts twice. The root is split on the candidates
  // of its square with the fewest, as everywhere, but each candidate also
  // forbids its own image and the images of those before it. The first pair
  // {c, image of c} that a covering meets holds one of its queens: if that
  // is c, the covering is in c's branch; if it is the image, its mirror
  // image is, and it is not.
  void AddMirrorHalf(const BitboardTask<W>& root, int mirror, std::vector<BitboardTask<W>>& level) const {
    int fewest = 0;
    const int square = board_.BranchSquare(root.uncovered, root.free, fewest);
    if (fewest == 0) return;
    SquareSet<W> forbidden;  // the candidates before, and their images
    (root.free & board_.linesThrough(square)).forEach([&](int queen) {
      if (forbidden.test(queen)) return true;  // the image of one before
      forbidden.set(symmetry_.image(mirror, queen));
      BitboardTask<W> child = root;
      const SquareSet<W>& covered = board_.linesThrough(queen);
      child.uncovered = root.uncovered.without(covered);
      child.free = root.free.without(covered).without(forbidden);
      child.depth = root.depth + 1;
      child.inOrbit = root.inOrbit + (root.orbit.test(queen) ? 1 : 0);
      for (uint64_t& weight : child.weights) weight *= 2;
      child.queens.push_back(queen);
      level.push_back(std::move(child));
      forbidden.set(queen);
      return true;
    });
  }

  // A reflection (4 to 7) that leaves square where it is, or -1.
  int MirrorKeeping(int square) const {
    for (int symmetry = 4; symmetry < BoardSymmetry::Count; ++symmetry)
      if (symmetry_.image(symmetry, square) == square) return symmetry;
    return -1;
  }

  const SearchBoard<W>& board_;
  const BoardSymmetry& symmetry_;
};

}  // namespace
