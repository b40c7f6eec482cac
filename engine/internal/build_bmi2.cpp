// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine built with the popcount and bit manipulation
// instructions (CMake adds -mpopcnt -mbmi -mbmi2 on x86-64).
#include "engine/internal/make_bitboard_search.h"

std::unique_ptr<EngineBuild> MakeBmi2Build(const SearchSettings& s) { return MakeBitboardSearch(s); }
