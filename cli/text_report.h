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

// "no covering uses at most 3 queens", with its newline.
std::string NoCoveringLine(int queenLimit);
