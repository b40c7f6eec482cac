// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A covering that symmetry g keeps is a union of orbits of g's powers: the
// search places a whole orbit at a time, on the uncovered square with the
// fewest orbits that would cover it, the later branches forbidding the
// earlier orbits, so that each such covering is counted once.
#include "engine/internal/invariant_coverings.h"

#include <algorithm>
#include <array>
#include <climits>

#include "engine/internal/board_symmetry.h"
#include "notation/board_geometry.h"

namespace {

constexpr int MostWords = notation::SquareWordsFor(notation::EngineMaxSide);

struct Squares {
  std::array<uint64_t, MostWords> w{};
  void set(int s) { w[static_cast<size_t>(s >> 6)] |= uint64_t{1} << (s & 63); }
  bool test(int s) const { return (w[static_cast<size_t>(s >> 6)] >> (s & 63)) & 1; }
};

class InvariantSearch {
 public:
  InvariantSearch(int side, int g, int maxQueens, const std::atomic<bool>* stop)
      : side_(side), words_(notation::SquareWordsFor(side)), queenLimit_(maxQueens > 0 ? maxQueens : side), stop_(stop),
        counts_(static_cast<size_t>(side + 1)), orbitOf_(static_cast<size_t>(side * side), -1) {
    const BoardSymmetry symmetry(side);
    std::vector<Squares> attacks(static_cast<size_t>(side * side));
    for (int a = 0; a < side * side; ++a)
      for (int b = 0; b < side * side; ++b)
        if (notation::OnSameLine(a % side, a / side, b % side, b / side)) attacks[static_cast<size_t>(a)].set(b);
    for (int s = 0; s < side * side; ++s) {
      if (orbitOf_[static_cast<size_t>(s)] >= 0) continue;
      Orbit orbit;
      for (int q = s; !orbit.squares.test(q); q = symmetry.image(g, q)) {
        orbit.squares.set(q);
        orbit.members.push_back(q);
      }
      // Queens of one orbit must not attack each other.
      orbit.apart = true;
      for (int a : orbit.members)
        for (int b : orbit.members)
          if (a != b && attacks[static_cast<size_t>(a)].test(b)) orbit.apart = false;
      for (int q : orbit.members) {
        orbitOf_[static_cast<size_t>(q)] = static_cast<int>(orbits_.size());
        for (int i = 0; i < words_; ++i) orbit.hit.w[static_cast<size_t>(i)] |= attacks[static_cast<size_t>(q)].w[static_cast<size_t>(i)];
      }
      orbits_.push_back(std::move(orbit));
    }
    lines_ = std::move(attacks);
  }

  std::vector<uint64_t> run() {
    Squares all, free;
    for (int s = 0; s < side_ * side_; ++s) {
      all.set(s);
      if (orbits_[static_cast<size_t>(orbitOf_[static_cast<size_t>(s)])].apart) free.set(s);
    }
    Search(all, free, 0);
    return counts_;
  }

 private:
  struct Orbit {
    Squares squares, hit;  // its squares; the squares they hold or attack
    std::vector<int> members;
    bool apart = false;  // no two of its squares on a line
  };

  bool Any(const Squares& s) const {
    uint64_t x = 0;
    for (int i = 0; i < words_; ++i) x |= s.w[static_cast<size_t>(i)];
    return x != 0;
  }
  int CountAnd(const Squares& a, const Squares& b) const {
    int c = 0;
    for (int i = 0; i < words_; ++i) c += __builtin_popcountll(a.w[static_cast<size_t>(i)] & b.w[static_cast<size_t>(i)]);
    return c;
  }
  Squares Without(const Squares& a, const Squares& b) const {
    Squares r;
    for (int i = 0; i < words_; ++i) r.w[static_cast<size_t>(i)] = a.w[static_cast<size_t>(i)] & ~b.w[static_cast<size_t>(i)];
    return r;
  }
  template <class F>
  void ForEach(const Squares& s, F f) const {
    for (int i = 0; i < words_; ++i)
      for (uint64_t x = s.w[static_cast<size_t>(i)]; x != 0; x &= x - 1) f(i * 64 + __builtin_ctzll(x));
  }

  // free: the squares a queen may still stand on, a union of whole orbits.
  void Search(const Squares& uncovered, const Squares& free, int queens) {
    if (halted_ || ((++nodes_ & 0x3ff) == 0 && stop_ != nullptr && stop_->load(std::memory_order_relaxed))) {
      halted_ = true;
      return;
    }
    // The uncovered square with the fewest free squares on its lines.
    int best = -1, fewest = INT_MAX;
    ForEach(uncovered, [&](int s) {
      const int c = CountAnd(free, lines_[static_cast<size_t>(s)]);
      if (c < fewest) fewest = c, best = s;
    });
    if (fewest == 0) return;
    Squares allowed = free, candidates;
    for (int i = 0; i < words_; ++i)
      candidates.w[static_cast<size_t>(i)] = free.w[static_cast<size_t>(i)] & lines_[static_cast<size_t>(best)].w[static_cast<size_t>(i)];
    std::vector<int> tried;  // orbits, each once
    ForEach(candidates, [&](int q) {
      const int o = orbitOf_[static_cast<size_t>(q)];
      if (std::find(tried.begin(), tried.end(), o) != tried.end()) return;
      tried.push_back(o);
      const Orbit& orbit = orbits_[static_cast<size_t>(o)];
      const int placed = queens + static_cast<int>(orbit.members.size());
      if (placed <= queenLimit_) {
        const Squares rest = Without(uncovered, orbit.hit);
        if (!Any(rest))
          ++counts_[static_cast<size_t>(placed)];
        else
          Search(rest, Without(allowed, orbit.hit), placed);
      }
      allowed = Without(allowed, orbit.squares);
    });
  }

  int side_, words_, queenLimit_;
  const std::atomic<bool>* stop_;
  std::vector<uint64_t> counts_;
  std::vector<int> orbitOf_;
  std::vector<Orbit> orbits_;
  std::vector<Squares> lines_;  // each square's lines, itself included
  uint64_t nodes_ = 0;
  bool halted_ = false;
};

}  // namespace

std::vector<uint64_t> CountInvariantCoverings(int side, int g, int maxQueens, const std::atomic<bool>* stop) {
  return InvariantSearch(side, g, maxQueens, stop).run();
}
