// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The covering engine built for any x86-64 (or other) processor.
#include "core/bit_engine.h"

std::unique_ptr<CoverEngine> MakePlainCoverEngine(const CoverSettings& s) { return MakeBitEngine(s); }
