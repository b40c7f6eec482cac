// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A covering search's report as one JSON object (queens-solve --json), and
// reading one back to add parts up.
//
// The object holds the search ("size", "search": "count" or "min", "queens",
// "distinct", "symmetry" when false, "part": "I/K"), the exact weighted sums
// ("scale", "weighted", "distinct_weighted") that parts add up, and for a
// whole search the counts ("fewest", "coverings", "total", ...) and "seconds";
// a sum says how many parts it "summed". Last comes "sha256", the digest of
// all before it written compactly, which reading checks.
#pragma once

#include <ostream>
#include <string>

#include "cli/cover_report.h"
#include "cli/part_number.h"


void PrintJsonReport(const CoverReport& report, std::ostream& out);

// Reads the report in text into report. Returns an empty string, or what is
// wrong with it ("is not a report of queens-solve --json", or that it does not
// match its digest). A report without a digest is read, with
// report.digested false.
std::string ReadJsonReport(const std::string& text, CoverReport& report);
