// The covering engine built with the popcount and bit-extract instructions
// (CMake adds -mpopcnt -mbmi2 on x86-64).
#include "core/bit_engine.h"

std::unique_ptr<CoverEngine> MakeBmi2CoverEngine(const CoverSettings& s) { return MakeBitEngine(s); }
