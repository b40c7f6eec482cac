// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve --sum: the JSON reports of every part of one search, added up.
#pragma once

#include <string>
#include <vector>

#include "cli/cover_report.h"

// Reads the reports in files and adds them up into sum (part 1 of 1).
// Returns an empty string, or why the files do not make one whole search:
// unreadable, not a report, another search, a part twice, parts missing, or
// a sum past what 64 bits hold.
std::string SumCoverReports(const std::vector<std::string>& files, CoverReport& sum);
