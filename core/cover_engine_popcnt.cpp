// The covering engine built with the popcount instruction (CMake adds -mpopcnt on x86-64).
#include "core/bit_engine.h"

std::unique_ptr<CoverEngine> MakePopcntCoverEngine(const CoverSettings& s) {
  switch ((s.size * s.size + 63) / 64) {
    case 1: return std::make_unique<BitEngine<1>>(s);
    case 2: return std::make_unique<BitEngine<2>>(s);
    case 3: return std::make_unique<BitEngine<3>>(s);
    case 4: return std::make_unique<BitEngine<4>>(s);
    case 5: return std::make_unique<BitEngine<5>>(s);
    case 6: return std::make_unique<BitEngine<6>>(s);
    case 7: return std::make_unique<BitEngine<7>>(s);
    case 8: return std::make_unique<BitEngine<8>>(s);
    case 9: return std::make_unique<BitEngine<9>>(s);
    default: return std::make_unique<BitEngine<11>>(s);
  }
}

