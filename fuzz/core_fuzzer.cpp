// libFuzzer target: bytes become a sequence of board operations and search
// slices on the core, checked after every one.
//
// First byte: bit 0 set = raw mode, the core called in any order, even
// against its contract (a search continued over hand edits, queens on covered
// squares); only what must hold regardless is checked. Clear = the window's
// rules (hand play ends a search, slices only through GO), and every
// invariant is checked. The next bits give the spinner's value.
// Each further byte: the top two bits choose the operation, the low six a square.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/hand_play.h"
#include "core/solver.h"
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
  const auto spinner = static_cast<uint8_t>((data[0] >> 1) % 8 + 1);
  Puzzle p;
  p.ClearBoard(spinner);
  for (size_t i = 1; i < size; ++i) {
    const int op = data[i] >> 6;
    const auto col = static_cast<uint8_t>((data[i] & 63) % 8 + 1), row = static_cast<uint8_t>((data[i] & 63) / 8 + 1);
    switch (op) {
      case 0:  // a click on the board
        if (raw) {
          if (p.cell(col, row).hasQueen)
            p.RemoveQueen(col, row);
          else
            p.PlaceQueen(col, row);
        } else {
          PlayByHand(p, col, row);
        }
        break;
      case 1:  // one more slice of a running search
        if (raw || p.searchState == stPaused) SearchSlice(p);
        break;
      case 2:  // reset, reading a spinner value
        p.ClearBoard(static_cast<uint8_t>(data[i] % 8 + 1));
        break;
      case 3:  // GO
        if (p.searchState == stFresh) p.ClearBoard(spinner);
        if (p.searchState != stExhausted) SearchSlice(p);
        break;
    }
    const std::string broken =
        raw ? CheckStructure(p) : CheckInvariants(p, p.searchState == stPaused || p.searchState == stSolved);
    if (!broken.empty()) Fail(broken, i);
  }
  return 0;
}
