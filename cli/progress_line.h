// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The progress line a long search shows on a terminal.
#pragma once

#include <string>

#include "engine/queens_engine.h"

// "37.5% of 4096 tasks, 1.2e+07 coverings/s, 0:42 left" (no newline).
std::string ProgressLine(const SearchProgress& progress);
