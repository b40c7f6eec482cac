// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The report's lines: "5 queens: 728", "fewest: 5", "total: 10188", or one
// line saying that no covering uses that few queens.
#include "cli/text_report.h"

#include <string>

namespace {

void PrintCount(uint64_t count, uint64_t classes, bool distinct, std::ostream& out) {
  out << count;
  if (distinct) out << " (" << classes << " distinct)";
}

}  // namespace

std::string NoCoveringLine(int limit) {
  return "no covering uses at most " + std::to_string(limit) + (limit == 1 ? " queen\n" : " queens\n");
}

void PrintCountLines(const CoveringCounts& counts, int limit, bool distinct, std::ostream& out) {
  for (int k = 1; k <= limit; ++k) {
    const auto at = static_cast<size_t>(k);
    out << k << (k == 1 ? " queen: " : " queens: ");
    PrintCount(counts.coverings[at], counts.distinct[at], distinct, out);
    out << '\n';
  }
}

void PrintTotalLine(const CoveringCounts& counts, bool distinct, std::ostream& out) {
  out << "total: ";
  PrintCount(counts.total, counts.distinctTotal, distinct, out);
  out << '\n';
}

void PrintTextReport(const CoverReport& r, std::ostream& out) {
  const std::optional<CoveringCounts> counts = r.tally.counts();
  if (!counts) return;  // a part alone: only its JSON is printed
  const int limit = r.queenLimit();
  if (r.min) {
    if (counts->fewest == 0) {
      out << NoCoveringLine(limit);
      return;
    }
    const auto fewest = static_cast<size_t>(counts->fewest);
    out << "fewest: " << fewest << (fewest == 1 ? " queen\n" : " queens\n");
    out << "coverings: ";
    PrintCount(counts->coverings[fewest], counts->distinct[fewest], r.distinct, out);
    out << '\n';
    return;
  }
  PrintCountLines(*counts, limit, r.distinct, out);
  if (counts->fewest == 0)
    out << NoCoveringLine(limit);
  else
    out << "fewest: " << counts->fewest << '\n';
  PrintTotalLine(*counts, r.distinct, out);
}
