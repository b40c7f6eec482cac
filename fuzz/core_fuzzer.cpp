// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// libFuzzer target: bytes become a sequence of board operations and search
// slices on the core, checked after every one.
//
// First byte: bit 0 set = raw mode, the core called in any order, even
// against its contract (a search continued over board changes it did not
// see, queens on covered squares); only what must hold regardless is checked. Clear = the window's
// rules (hand play ends a search, slices only through GO), and every
// invariant is checked. The next bits give the spinner's value.
// Each further byte: the top two bits choose the operation, the low six a square.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/cover_search.h"
#include "tests/core/invariants.h"

namespace {

void Fail(const std::string& what, size_t at) {
  std::fprintf(stderr, "invariant broken after operation %zu: %s\n", at, what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool raw = data[0] & 1;
  const int spinner = (data[0] >> 1) % 8 + 1;
  Board board;
  CoverSearch search(board);
  search.restart(spinner);
  for (size_t i = 1; i < size; ++i) {
    const int op = data[i] >> 6;
    const Square square = Square::fromIndex(data[i] & 63);
    switch (op) {
      case 0:  // a click on the board
        if (raw) {
          if (board.state(square).hasQueen)
            board.removeQueen(square);
          else
            board.placeQueen(square);
        } else {
          search.playByHand(square);
        }
        break;
      case 1:  // one more slice of a running search
        if (raw || search.state() == CoverSearch::State::Paused) search.runSlice();
        break;
      case 2:  // reset, reading a spinner value
        search.restart(data[i] % 8 + 1);
        break;
      case 3:  // GO
        if (search.state() == CoverSearch::State::Fresh) search.restart(spinner);
        if (search.state() != CoverSearch::State::Exhausted) search.runSlice();
        break;
    }
    const std::string broken = raw ? CheckStructure(board) : CheckInvariants(search);
    if (!broken.empty()) Fail(broken, i);
  }
  return 0;
}
