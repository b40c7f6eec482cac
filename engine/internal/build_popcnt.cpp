// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine built with the popcount instruction (CMake adds -mpopcnt on x86-64).
#include "engine/internal/make_bitboard_search.h"

std::unique_ptr<EngineBuild> MakePopcntBuild(const SearchSettings& s) { return MakeBitboardSearch(s); }
