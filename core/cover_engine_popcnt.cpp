// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine built with the popcount instruction (CMake adds -mpopcnt on x86-64).
#include "core/bit_engine.h"

std::unique_ptr<CoverEngine> MakePopcntCoverEngine(const CoverSettings& s) { return MakeBitEngine(s); }
