// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve --sum: the JSON reports of every part of one search, added up.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "cli/cover_report.h"

// A part file is a few hundred bytes; anything past this is not one.
inline constexpr std::size_t MostPartFileBytes = 1 << 20;

struct PartSumResult {
  std::string error;               // why the files do not make one whole search; empty: they do
  bool stopped = false;            // *stop was set while reading
  std::vector<std::string> unchecked;  // parts without a digest (written before parts carried one)
};

// Reads the reports named by sources and adds them up into sum (part 1 of 1,
// summed: the number of parts). A source is a part file, a folder (every
// *.json in it but hidden files and sums), or "-": the names of parts on
// standard input, one a line. Refuses what is unreadable, not a regular file,
// over MostPartFileBytes, not a report, edited since it was written (its
// digest does not match), a sum, another search, a part twice, parts missing,
// or a sum past what 64 bits hold. Checks *stop (may be null) between files.
PartSumResult SumCoverReports(const std::vector<std::string>& sources, CoverReport& sum,
                              const std::atomic<bool>* stop = nullptr);

// "3–9, 17": the numbers in ascending order as ranges; at most `most` ranges,
// then "and N more".
std::string NumberRanges(const std::vector<int>& ascending, std::size_t most = 20);
