// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What one run of the covering search reports, as text or as JSON, and the
// sum of the JSON reports of a search's parts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/queens_engine.h"

struct CoverReport {
  int size = 8;
  bool min = false;       // the fewest-queens search
  bool distinct = false;  // classes up to symmetry counted too
  bool symmetry = true;   // the search tried one first square of each orbit
  int queens = 0;         // the queen limit of a counting search
  int part = 1, parts = 1;
  double seconds = 0;
  CoveringTally tally;
};

// Text for people; refused for one part of several, whose counts are fractions.
void PrintCoverReport(const CoverReport& report, std::ostream& out);
void PrintCoverReportJson(const CoverReport& report, std::ostream& out);

// Reads the JSON reports of every part of one search and adds them up into
// sum (part 1 of 1). Returns an error message, or an empty string.
std::string SumCoverReports(const std::vector<std::string>& files, CoverReport& sum);
