// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Fuzz target: the reader of the parts that --sum adds up. The bytes are one
// or more part files, separated by NUL bytes (which no JSON text holds); each
// is read, and what is read whole is added to one sum, as --sum adds files.
//
// What must hold: nothing crashes or reads out of bounds; a report that reads
// whole is written back by PrintJsonReport to a text that reads again to the
// same report, digest and all.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/json_report.h"
#include "cli/part_sum.h"

namespace {

void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

bool SameReport(const CoverReport& a, const CoverReport& b) {
  return a.side == b.side && a.min == b.min && a.distinct == b.distinct && a.symmetry == b.symmetry &&
         a.queens == b.queens && a.part == b.part && a.parts == b.parts && a.tasks == b.tasks &&
         a.summed == b.summed && a.tally.weighted == b.tally.weighted &&
         (!a.distinct || a.tally.distinctWeighted == b.tally.distinctWeighted);
}

// Reading what was written back gives the report again.
void CheckRoundTrip(const CoverReport& report) {
  std::ostringstream written;
  PrintJsonReport(report, written);
  CoverReport again;
  if (const std::string error = ReadJsonReport(written.str(), again); !error.empty())
    Fail("a report written back does not read: " + error + "\n" + written.str());
  if (!again.digested) Fail("a report written back carries no digest");
  if (!SameReport(report, again)) Fail("a report written back reads as another:\n" + written.str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > MostPartFileBytes) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  PartSum sum(PartSum::Undigested::Accepted);
  int number = 0;
  for (size_t start = 0; start <= bytes.size();) {
    const size_t end = std::min(bytes.find('\0', start), bytes.size());
    const std::string text(bytes.substr(start, end - start));
    CoverReport report;
    if (ReadJsonReport(text, report).empty()) CheckRoundTrip(report);
    (void)sum.add(text, "part file " + std::to_string(++number), false);
    start = end + 1;
  }
  CoverReport total;
  if (sum.finish(total).empty()) CheckRoundTrip(total);
  return 0;
}
