// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The bitboard search made with as many 64-bit words as the board needs.
// Included by the three build sources only (build_plain.cpp,
// build_popcnt.cpp, build_bmi2.cpp), each compiled with its own processor
// flags, so that each gets its own copy of the search.
#pragma once

#include <memory>

#include "engine/internal/bitboard_search.h"
#include "engine/internal/engine_build.h"
#include "engine/search_tasks.h"
#include "notation/board_geometry.h"

namespace {

std::unique_ptr<EngineBuild> MakeBitboardSearch(const SearchSettings& settings) {
  switch (notation::SquareWordsFor(settings.side)) {
    case 1: return std::make_unique<BitboardSearch<1>>(settings);
    case 2: return std::make_unique<BitboardSearch<2>>(settings);
    case 3: return std::make_unique<BitboardSearch<3>>(settings);
    case 4: return std::make_unique<BitboardSearch<4>>(settings);
    case 5: return std::make_unique<BitboardSearch<5>>(settings);
    case 6: return std::make_unique<BitboardSearch<6>>(settings);
    case 7: return std::make_unique<BitboardSearch<7>>(settings);
    case 8: return std::make_unique<BitboardSearch<8>>(settings);
    case 9: return std::make_unique<BitboardSearch<9>>(settings);
    case 10:
    case 11: return std::make_unique<BitboardSearch<11>>(settings);  // to 26 by 26
    case 12:
    case 13: return std::make_unique<BitboardSearch<13>>(settings);  // to 28 by 28
    default: return std::make_unique<BitboardSearch<16>>(settings);  // to 32 by 32
  }
}

}  // namespace
