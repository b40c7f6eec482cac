// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering search on bitboards sized to the board, as a template over
// the number of 64-bit words a board takes. Included by the three build
// sources only (build_plain.cpp, build_popcnt.cpp, build_bmi2.cpp), each
// compiled with its own processor flags.
//
// A node holds the uncovered squares and, among them, the free ones where a
// queen may still go (a queen never stands on a covered square, since queens
// do not attack each other). It picks the uncovered square with the fewest
// free squares that would cover it and branches on each of those; the later
// branches forbid the earlier candidates, so every covering is reached once.
// Once no more than 128 squares are uncovered, a count (not a listing) goes on
// in LeftoverCounter, which counts most coverings without visiting them.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/internal/board_symmetry.h"
#include "engine/internal/engine_build.h"
#include "engine/internal/leftover_counter.h"
#include "notation/board_geometry.h"
#include "notation/board_notation.h"

// Internal linkage: each engine source gets its own copy, built with its own flags.
namespace {

template <int W>
struct Bits {
  std::array<uint64_t, W> w{};

  void set(int s) { w[static_cast<size_t>(s >> 6)] |= uint64_t{1} << (s & 63); }
  void reset(int s) { w[static_cast<size_t>(s >> 6)] &= ~(uint64_t{1} << (s & 63)); }
  bool test(int s) const { return (w[static_cast<size_t>(s >> 6)] >> (s & 63)) & 1; }
  bool any() const {
    uint64_t x = 0;
    for (int i = 0; i < W; ++i) x |= w[i];
    return x != 0;
  }
  int count() const {
    int c = 0;
    for (int i = 0; i < W; ++i) c += __builtin_popcountll(w[i]);
    return c;
  }
  Bits without(const Bits& o) const {
    Bits r;
    for (int i = 0; i < W; ++i) r.w[i] = w[i] & ~o.w[i];
    return r;
  }
  int countAnd(const Bits& o) const {
    int c = 0;
    for (int i = 0; i < W; ++i) c += __builtin_popcountll(w[i] & o.w[i]);
    return c;
  }
  bool intersects(const Bits& o) const {
    uint64_t x = 0;
    for (int i = 0; i < W; ++i) x |= w[i] & o.w[i];
    return x != 0;
  }
  Bits operator&(const Bits& o) const {
    Bits r;
    for (int i = 0; i < W; ++i) r.w[i] = w[i] & o.w[i];
    return r;
  }
  // Calls f(square) for each set bit, lowest first, while f returns true.
  template <class F>
  void forEach(F f) const {
    for (int i = 0; i < W; ++i)
      for (uint64_t x = w[i]; x != 0; x &= x - 1)
        if (!f(i * 64 + __builtin_ctzll(x))) return;
  }
};

template <int W>
class BitboardSearch final : public EngineBuild {
 public:
  explicit BitboardSearch(const SearchSettings& s)
      : n_(s.side), cap_(s.maxQueens > 0 ? std::min(s.maxQueens, s.side) : s.side), symmetry_(s.side) {
    const int squares = n_ * n_;
    attacks_.resize(static_cast<size_t>(squares));
    for (int a = 0; a < squares; ++a)
      for (int b = 0; b < squares; ++b)
        if (notation::OnSameLine(a % n_, a / n_, b % n_, b / n_)) attacks_[static_cast<size_t>(a)].set(b);
    Bits<W> all;
    for (int sq = 0; sq < squares; ++sq) all.set(sq);
    MakeTasks(all, s.symmetry, s.targetTasks);
  }

  size_t taskCount() const override { return tasks_.size(); }

  void run(size_t index, CoveringTally& tally, const CoveringSink& sink, const std::atomic<bool>* stop) const override {
    const Task& t = tasks_.at(index);
    if (t.depth > cap_) return;
    Walker walker{*this, t, tally, sink, stop};
    std::copy(t.queens.begin(), t.queens.end(), walker.queens.begin());
    if (!t.uncovered.any())
      walker.Leaf(t.depth, t.inOrbit);
    else
      walker.Search(t.uncovered, t.free, t.depth, t.inOrbit);
    tally.nodes += walker.nodes + walker.counterNodes();
  }

 private:
  // A subtree: the node it starts from, and the orbit its first queen stands in.
  struct Task {
    Bits<W> uncovered, free, orbit;
    int depth = 0;
    int inOrbit = 0;  // queens placed in orbit
    std::array<uint64_t, 9> weights{};  // by inOrbit
    std::vector<int> queens;
  };

  // The uncovered square with the fewest candidates; stops at one with one or none.
  int Pick(const Bits<W>& uncovered, const Bits<W>& free, int& fewest) const {
    int best = -1;
    fewest = INT_MAX;
    uncovered.forEach([&](int s) {
      const int c = free.countAnd(attacks_[static_cast<size_t>(s)]);
      if (c < fewest) {
        fewest = c;
        best = s;
      }
      return c > 1;
    });
    return best;
  }

  // True when `left` more queens cannot cover every uncovered square: even
  // the free squares that cover the most do not add up to enough. Queens
  // that do not attack each other stand in different rows and different
  // columns, so only the best square of each row counts, and of each column.
  bool OutOfReach(const Bits<W>& uncovered, const Bits<W>& free, int left) const {
    const int need = uncovered.count();
    std::array<int, notation::EngineMaxSide> byRow{}, byColumn{};
    free.forEach([&](int q) {
      const int c = uncovered.countAnd(attacks_[static_cast<size_t>(q)]);
      int& row = byRow[static_cast<size_t>(q / n_)];
      int& column = byColumn[static_cast<size_t>(q % n_)];
      row = std::max(row, c);
      column = std::max(column, c);
      return true;
    });
    const auto reach = [&](std::array<int, notation::EngineMaxSide>& best) {
      const auto end = best.begin() + n_;
      const int keep = std::min(left, n_);
      std::partial_sort(best.begin(), best.begin() + keep, end, std::greater<>());
      int sum = 0;
      for (int i = 0; i < keep; ++i) sum += best[static_cast<size_t>(i)];
      return sum;
    };
    return reach(byRow) < need || reach(byColumn) < need;
  }

  struct Walker {
    const BitboardSearch& e;
    const Task& task;
    CoveringTally& tally;
    const CoveringSink& sink;
    const std::atomic<bool>* stop;
    uint64_t nodes = 0;
    bool halted = false;  // *stop was seen set: every call returns at once
    std::array<int, notation::EngineMaxSide> queens{};
    // Made at the first leftover: most tasks of a search with few queens
    // never get there, and the counters' tables are not small.
    std::optional<LeftoverCounter<uint64_t>> narrow{};
    std::optional<LeftoverCounter<TwoWords>> wide{};

    uint64_t counterNodes() const { return (narrow ? narrow->nodes : 0) + (wide ? wide->nodes : 0); }

    // Few enough uncovered squares for a word or two: counted in bulk, when
    // no covering has to be seen.
    bool CountLeftover(const Bits<W>& uncovered, const Bits<W>& free, int depth, int inOrbit) {
      if (sink) return false;
      const int k = uncovered.count();
      if (k > LeftoverCounter<TwoWords>::MostSquares) return false;
      // A queen in the first queen's orbit changes the covering's weight:
      // settle each free square of it first, a queen there or none.
      int inside = -1;
      (free & task.orbit).forEach([&](int s) {
        inside = s;
        return false;
      });
      if (inside >= 0) {
        const Bits<W>& hit = e.attacks_[static_cast<size_t>(inside)];
        const Bits<W> rest = uncovered.without(hit), next = free.without(hit);
        queens[static_cast<size_t>(depth)] = inside;
        if (!rest.any())
          Leaf(depth + 1, inOrbit + 1);
        else if (next.any())
          Search(rest, next, depth + 1, inOrbit + 1);
        Bits<W> without = free;
        without.reset(inside);
        if (without.any()) Search(uncovered, without, depth, inOrbit);
        return true;
      }
      QueenCounts ways;
      const int most = e.cap_ < e.n_ ? e.cap_ - depth : LeftoverCounter<uint64_t>::NoLimit;
      if (!narrow) narrow.emplace(e.n_, stop);
      if (k <= LeftoverCounter<uint64_t>::MostSquares) {
        Count(*narrow, uncovered, free, most, ways);
      } else {
        if (!wide) wide.emplace(e.n_, stop, &*narrow);
        Count(*wide, uncovered, free, most, ways);
      }
      const uint64_t weight = task.weights[static_cast<size_t>(inOrbit)];
      for (int j = 1; j <= e.n_ - depth; ++j)
        tally.add(static_cast<size_t>(depth + j), ways.byQueens[static_cast<size_t>(j)], weight);
      return true;
    }

    template <class Set>
    static void Count(LeftoverCounter<Set>& counter, const Bits<W>& uncovered, const Bits<W>& free, int most,
                      QueenCounts& ways) {
      std::array<int, LeftoverCounter<Set>::MostSquares> squares{};
      Set allowed = 0;
      int k = 0;
      uncovered.forEach([&](int s) {
        if (free.test(s)) allowed |= Set{1} << k;
        squares[static_cast<size_t>(k++)] = s;
        return true;
      });
      counter.load(squares, k);
      const Set all = k == LeftoverCounter<Set>::MostSquares ? ~Set{0} : (Set{1} << k) - 1;
      counter.count(all, allowed, 0, most, ways);
    }

    void Leaf(int depth, int inOrbit) {
      const uint64_t weight = task.weights[static_cast<size_t>(inOrbit)];
      tally.add(static_cast<size_t>(depth), 1, weight);
      if (sink) sink(std::vector<int>(queens.begin(), queens.begin() + depth));
    }

    // One queen left: it must stand on a free square that covers every
    // uncovered one, so the coverings are counted without a search.
    void LastQueen(const Bits<W>& uncovered, const Bits<W>& free, int depth, int inOrbit) {
      Bits<W> fits = free;
      bool none = false;
      uncovered.forEach([&](int s) {
        fits = fits & e.attacks_[static_cast<size_t>(s)];
        none = !fits.any();
        return !none;
      });
      if (none) return;
      if (sink) {
        fits.forEach([&](int q) {
          queens[static_cast<size_t>(depth)] = q;
          Leaf(depth + 1, inOrbit + (task.orbit.test(q) ? 1 : 0));
          return true;
        });
        return;
      }
      // A queen in the first queen's orbit changes the covering's weight.
      const int inside = fits.countAnd(task.orbit), outside = fits.count() - inside;
      const auto placed = static_cast<size_t>(depth + 1);
      tally.add(placed, static_cast<uint64_t>(outside), task.weights[static_cast<size_t>(inOrbit)]);
      if (inside > 0) tally.add(placed, static_cast<uint64_t>(inside), task.weights[static_cast<size_t>(inOrbit + 1)]);
    }

    // A handful of uncovered squares: the queens still to come stand among
    // them (free squares are uncovered), so every choice of them is tried
    // as a small set. False when there are too many, or the coverings must be
    // seen one by one.
    bool FewLeft(const Bits<W>& uncovered, const Bits<W>& free, int depth, int inOrbit) {
      constexpr int Most = 3;  // more costs more than the search it saves
      if (sink) return false;
      std::array<int, Most> squares{};
      int k = 0;
      bool many = false;
      uncovered.forEach([&](int s) {
        if (k == Most) {
          many = true;
          return false;
        }
        squares[static_cast<size_t>(k++)] = s;
        return true;
      });
      if (many) return false;
      // covers[i]: the small squares a queen on square i covers, itself included.
      std::array<unsigned, Most> covers{};
      unsigned freeSet = 0, orbitSet = 0;
      for (int i = 0; i < k; ++i) {
        const int si = squares[static_cast<size_t>(i)];
        covers[static_cast<size_t>(i)] |= 1u << i;
        if (free.test(si)) freeSet |= 1u << i;
        if (task.orbit.test(si)) orbitSet |= 1u << i;
        for (int j = i + 1; j < k; ++j)
          if (e.attacks_[static_cast<size_t>(si)].test(squares[static_cast<size_t>(j)])) {
            covers[static_cast<size_t>(i)] |= 1u << j;
            covers[static_cast<size_t>(j)] |= 1u << i;
          }
      }
      const unsigned all = (1u << k) - 1;
      for (unsigned set = freeSet; set != 0; set = (set - 1) & freeSet) {
        unsigned covered = 0;
        bool apart = true;
        for (unsigned rest = set; rest != 0; rest &= rest - 1) {
          const unsigned c = covers[static_cast<size_t>(__builtin_ctz(rest))];
          apart = apart && (c & set) == (rest & -rest);
          covered |= c;
        }
        if (!apart || covered != all) continue;
        const int placed = depth + __builtin_popcount(set);
        if (placed > e.cap_) continue;
        tally.add(static_cast<size_t>(placed), 1,
                  task.weights[static_cast<size_t>(inOrbit + __builtin_popcount(set & orbitSet))]);
      }
      return true;
    }

    void Search(const Bits<W>& uncovered, const Bits<W>& free, int depth, int inOrbit) {
      // The stop flag is read every thousand steps, and once it is set the
      // whole subtree unwinds.
      if (halted) return;
      if ((++nodes & 0x3ff) == 0 && stop != nullptr && stop->load(std::memory_order_relaxed)) {
        halted = true;
        return;
      }
      const int left = e.cap_ - depth;
      if (left <= 0) return;
      // The last queen, and the bound on what the queens left can reach,
      // come before a leftover is counted: renumbering its squares costs
      // more than either.
      if (left == 1) {
        LastQueen(uncovered, free, depth, inOrbit);
        return;
      }
      if (left <= 4 && e.cap_ < e.n_ && e.OutOfReach(uncovered, free, left)) return;
      if (CountLeftover(uncovered, free, depth, inOrbit)) return;
      int fewest = 0;
      const int square = e.Pick(uncovered, free, fewest);
      if (fewest == 0) return;
      Bits<W> allowed = free;
      (free & e.attacks_[static_cast<size_t>(square)]).forEach([&](int q) {
        const Bits<W>& hit = e.attacks_[static_cast<size_t>(q)];
        const Bits<W> rest = uncovered.without(hit);
        const int nowInOrbit = inOrbit + (task.orbit.test(q) ? 1 : 0);
        queens[static_cast<size_t>(depth)] = q;
        if (!rest.any()) {
          Leaf(depth + 1, nowInOrbit);
        } else {
          const Bits<W> next = allowed.without(hit);
          // No free square left for an uncovered one: a dead end, not worth a call.
          if (next.any() && !FewLeft(rest, next, depth + 1, nowInOrbit)) Search(rest, next, depth + 1, nowInOrbit);
        }
        allowed.reset(q);
        return true;
      });
    }
  };

  void MakeTasks(const Bits<W>& all, bool symmetry, size_t target) {
    std::vector<Task> level;
    if (!symmetry) {
      Task root;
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
      Bits<W> earlier;  // squares of the orbits before: no queen there
      for (const std::vector<int>& orbit : order) {
        Task root;
        const int first = orbit.front();
        const Bits<W>& hit = attacks_[static_cast<size_t>(first)];
        root.uncovered = all.without(hit);
        root.free = all.without(hit).without(earlier);
        for (int s : orbit) root.orbit.set(s);
        root.depth = 1;
        root.inOrbit = 1;
        for (int m = 1; m <= 8; ++m)
          root.weights[static_cast<size_t>(m)] = orbit.size() * CoveringTally::Scale / static_cast<uint64_t>(m);
        root.queens = {first};
        for (int s : orbit) earlier.set(s);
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
      std::vector<Task> next;
      bool split = false;
      for (const Task& t : level) {
        if (!t.uncovered.any()) {
          next.push_back(t);
          continue;
        }
        int fewest = 0;
        const int square = Pick(t.uncovered, t.free, fewest);
        if (fewest == 0) continue;
        split = true;
        Bits<W> allowed = t.free;
        (t.free & attacks_[static_cast<size_t>(square)]).forEach([&](int q) {
          Task child = t;
          const Bits<W>& hit = attacks_[static_cast<size_t>(q)];
          child.uncovered = t.uncovered.without(hit);
          child.free = allowed.without(hit);
          child.depth = t.depth + 1;
          child.inOrbit = t.inOrbit + (t.orbit.test(q) ? 1 : 0);
          child.queens.push_back(q);
          next.push_back(std::move(child));
          allowed.reset(q);
          return true;
        });
      }
      level = std::move(next);
      if (!split) break;
    }
    tasks_ = std::move(level);
  }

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
  void AddMirrorHalf(const Task& root, int mirror, std::vector<Task>& level) const {
    int fewest = 0;
    const int square = Pick(root.uncovered, root.free, fewest);
    if (fewest == 0) return;
    Bits<W> forbidden;  // the candidates before, and their images
    (root.free & attacks_[static_cast<size_t>(square)]).forEach([&](int q) {
      if (forbidden.test(q)) return true;  // the image of one before
      forbidden.set(symmetry_.image(mirror, q));
      Task child = root;
      const Bits<W>& hit = attacks_[static_cast<size_t>(q)];
      child.uncovered = root.uncovered.without(hit);
      child.free = root.free.without(hit).without(forbidden);
      child.depth = root.depth + 1;
      child.inOrbit = root.inOrbit + (root.orbit.test(q) ? 1 : 0);
      for (uint64_t& weight : child.weights) weight *= 2;
      child.queens.push_back(q);
      level.push_back(std::move(child));
      forbidden.set(q);
      return true;
    });
  }

  // A reflection (4 to 7) that leaves square where it is, or -1.
  int MirrorKeeping(int square) const {
    for (int g = 4; g < BoardSymmetry::Count; ++g)
      if (symmetry_.image(g, square) == square) return g;
    return -1;
  }

  int n_, cap_;
  BoardSymmetry symmetry_;
  std::vector<Bits<W>> attacks_;  // each square's row, column and diagonals, itself included
  std::vector<Task> tasks_;
};

// The engine with as many 64-bit words as the board needs.
std::unique_ptr<EngineBuild> MakeBitboardSearch(const SearchSettings& s) {
  switch ((s.side * s.side + 63) / 64) {
    case 1: return std::make_unique<BitboardSearch<1>>(s);
    case 2: return std::make_unique<BitboardSearch<2>>(s);
    case 3: return std::make_unique<BitboardSearch<3>>(s);
    case 4: return std::make_unique<BitboardSearch<4>>(s);
    case 5: return std::make_unique<BitboardSearch<5>>(s);
    case 6: return std::make_unique<BitboardSearch<6>>(s);
    case 7: return std::make_unique<BitboardSearch<7>>(s);
    case 8: return std::make_unique<BitboardSearch<8>>(s);
    case 9: return std::make_unique<BitboardSearch<9>>(s);
    case 10:
    case 11: return std::make_unique<BitboardSearch<11>>(s);  // to 26 by 26
    case 12:
    case 13: return std::make_unique<BitboardSearch<13>>(s);  // to 28 by 28
    default: return std::make_unique<BitboardSearch<16>>(s);  // to 32 by 32
  }
}

}  // namespace
