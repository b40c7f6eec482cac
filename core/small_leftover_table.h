// The coverings of every leftover of up to five uncovered squares, worked out
// once: which of them share a line and which may hold a queen decide the
// ways, whatever squares of the board they are. Most nodes of a covering
// search are that small, so they become one lookup instead of a search.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace {

class SmallLeftoverTable {
 public:
  static constexpr int MostSquares = 5;
  static constexpr int BitsPerCount = 6;  // five squares take at most ten ways of one size

  // The key of squares 0..k-1: bit i when square i may hold a queen, then one
  // bit for each pair i < j (in the order (0,1), (0,2), …, (k-2,k-1)) when the two share a line.
  // The answer: the ways with j queens in bits BitsPerCount * (j - 1) on.
  uint32_t ways(int squares, uint32_t key) const { return tables_[static_cast<size_t>(squares)][key]; }

  static const SmallLeftoverTable& instance() {
    static const SmallLeftoverTable table;
    return table;
  }

 private:
  SmallLeftoverTable() {
    for (int k = 1; k <= MostSquares; ++k) {
      const int pairs = k * (k - 1) / 2;
      std::vector<uint32_t>& table = tables_[static_cast<size_t>(k)];
      table.resize(size_t{1} << (k + pairs));
      for (uint32_t key = 0; key < table.size(); ++key) table[key] = Solve(k, key);
    }
  }

  static uint32_t Solve(int k, uint32_t key) {
    std::array<unsigned, MostSquares> covers{};  // each square's own square and those on its lines
    int bit = k;
    for (int i = 0; i < k; ++i) covers[static_cast<size_t>(i)] |= 1u << i;
    for (int i = 0; i < k; ++i)
      for (int j = i + 1; j < k; ++j, ++bit)
        if ((key >> bit) & 1) {
          covers[static_cast<size_t>(i)] |= 1u << j;
          covers[static_cast<size_t>(j)] |= 1u << i;
        }
    const unsigned allowed = key & ((1u << k) - 1), all = (1u << k) - 1;
    uint32_t answer = 0;
    for (unsigned set = allowed; set != 0; set = (set - 1) & allowed) {
      unsigned covered = 0;
      bool apart = true;
      for (unsigned rest = set; rest != 0; rest &= rest - 1) {
        const unsigned c = covers[static_cast<size_t>(__builtin_ctz(rest))];
        apart = apart && (c & set) == (rest & (~rest + 1));
        covered |= c;
      }
      if (apart && covered == all) answer += 1u << (BitsPerCount * (__builtin_popcount(set) - 1));
    }
    return answer;
  }

  std::array<std::vector<uint32_t>, MostSquares + 1> tables_;  // by number of squares
};

}  // namespace
