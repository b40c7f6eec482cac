// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The report's lines: "5 queens: 728", "fewest: 5", "total: 10188", or one
// line saying that no covering uses that few queens.
#include "cli/text_report.h"

#include <sstream>
#include <string>

std::string NoCoveringLine(int limit) {
  return "no covering uses at most " + std::to_string(limit) + (limit == 1 ? " queen\n" : " queens\n");
}

void PrintTextReport(const CoverReport& r, std::ostream& out) {
  const auto coverings = r.tally.coverings();
  const auto distinct = r.tally.distinctCoverings();
  if (!coverings || !distinct) return;  // a part alone: only its JSON is printed
  const int fewest = FewestQueens(*coverings);
  const int limit = r.queenLimit();
  const std::string none = NoCoveringLine(limit);
  const auto withDistinct = [&](uint64_t count, uint64_t classes) {
    std::ostringstream s;
    s << count;
    if (r.distinct) s << " (" << classes << " distinct)";
    return s.str();
  };
  if (r.min) {
    if (fewest == 0) {
      out << none;
      return;
    }
    out << "fewest: " << fewest << (fewest == 1 ? " queen\n" : " queens\n");
    out << "coverings: "
        << withDistinct((*coverings)[static_cast<size_t>(fewest)], (*distinct)[static_cast<size_t>(fewest)]) << '\n';
    return;
  }
  for (int k = 1; k <= limit; ++k)
    out << k << (k == 1 ? " queen: " : " queens: ")
        << withDistinct((*coverings)[static_cast<size_t>(k)], (*distinct)[static_cast<size_t>(k)]) << '\n';
  if (fewest == 0)
    out << none;
  else
    out << "fewest: " << fewest << '\n';
  out << "total: " << withDistinct(Total(*coverings), Total(*distinct)) << '\n';
}
