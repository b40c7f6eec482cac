// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A covering search's report as text for people.
#pragma once

#include <ostream>
#include <string>

#include "cli/cover_report.h"

// Coverings by number of queens, the fewest and the total; for --min the
// fewest and their coverings. Prints nothing for one part of several, whose
// counts are fractions.
void PrintTextReport(const CoverReport& report, std::ostream& out);

// "1 queen: 0", "2 queens: 0", ... up to limit queens, with the classes up to
// symmetry beside each ("(0 distinct)") when distinct is set: the lines of
// every count, the window's search's too.
void PrintCountLines(const CoveringCounts& counts, int limit, bool distinct, std::ostream& out);
// "total: 10188", with the classes when distinct is set.
void PrintTotalLine(const CoveringCounts& counts, bool distinct, std::ostream& out);

// "no covering uses at most 3 queens", with its newline.
std::string NoCoveringLine(int queenLimit);
