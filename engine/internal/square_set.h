// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A set of a board's squares as bits in W 64-bit words: square s is bit
// s % 64 of word s / 64. The bitboard search's nodes are made of them.
// Included by the engine's build sources only, so each is built with its own
// flags (the bit counts become one instruction where the processor has it).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Internal linkage: each engine source gets its own copy, built with its own flags.
namespace {

template <int W>
struct SquareSet {
  std::array<uint64_t, W> words{};

  void set(int square) { words[static_cast<size_t>(square >> 6)] |= uint64_t{1} << (square & 63); }
  void reset(int square) { words[static_cast<size_t>(square >> 6)] &= ~(uint64_t{1} << (square & 63)); }
  bool test(int square) const { return (words[static_cast<size_t>(square >> 6)] >> (square & 63)) & 1; }
  bool any() const {
    uint64_t anyBit = 0;
    for (int i = 0; i < W; ++i) anyBit |= words[i];
    return anyBit != 0;
  }
  int count() const {
    int squares = 0;
    for (int i = 0; i < W; ++i) squares += __builtin_popcountll(words[i]);
    return squares;
  }
  SquareSet without(const SquareSet& other) const {
    SquareSet result;
    for (int i = 0; i < W; ++i) result.words[i] = words[i] & ~other.words[i];
    return result;
  }
  // The size of the intersection with other.
  int countAnd(const SquareSet& other) const {
    int squares = 0;
    for (int i = 0; i < W; ++i) squares += __builtin_popcountll(words[i] & other.words[i]);
    return squares;
  }
  SquareSet operator&(const SquareSet& other) const {
    SquareSet result;
    for (int i = 0; i < W; ++i) result.words[i] = words[i] & other.words[i];
    return result;
  }
  // Calls visit(square) for each square of the set, lowest first, while visit returns true.
  template <class Visit>
  void forEach(Visit visit) const {
    for (int i = 0; i < W; ++i)
      for (uint64_t rest = words[i]; rest != 0; rest &= rest - 1)
        if (!visit(i * 64 + __builtin_ctzll(rest))) return;
  }
};

}  // namespace
