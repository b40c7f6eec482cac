// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine built for any x86-64 (or other) processor.
#include "engine/internal/make_bitboard_search.h"

std::unique_ptr<EngineBuild> MakePlainBuild(const SearchSettings& s) { return MakeBitboardSearch(s); }
