// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine built with the popcount and bit manipulation
// instructions (CMake adds -mpopcnt -mbmi -mbmi2 on x86-64).
#include "core/bit_engine.h"

std::unique_ptr<CoverEngine> MakeBmi2CoverEngine(const CoverSettings& s) { return MakeBitEngine(s); }
