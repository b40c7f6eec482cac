// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Adding up parts: each file once, every part there, sums checked for overflow.
#include "cli/part_sum.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "cli/json_report.h"

namespace {

std::string ReadReportFile(const std::string& file, CoverReport& r) {
  std::ifstream in(file);
  if (!in) return "cannot read '" + file + "'";
  std::stringstream text;
  text << in.rdbuf();
  if (std::string error = ReadJsonReport(text.str(), r); !error.empty()) return "'" + file + "' " + error;
  return {};
}

// into += more, entry by entry; false when an entry would pass 2^64 - 1.
bool AddChecked(std::vector<uint64_t>& into, const std::vector<uint64_t>& more) {
  for (size_t i = 0; i < more.size(); ++i)
    if (__builtin_add_overflow(into[i], more[i], &into[i])) return false;
  return true;
}

}  // namespace

std::string SumCoverReports(const std::vector<std::string>& files, CoverReport& sum) {
  std::set<int> parts;
  for (size_t i = 0; i < files.size(); ++i) {
    CoverReport r;
    if (std::string error = ReadReportFile(files[i], r); !error.empty()) return error;
    if (i == 0) {
      sum = r;
      sum.tally = CoveringTally(r.size);
      sum.seconds = 0;
    } else if (r.size != sum.size || r.min != sum.min || r.distinct != sum.distinct || r.symmetry != sum.symmetry ||
               r.queens != sum.queens || r.parts != sum.parts) {
      return "'" + files[i] + "' belongs to another search than '" + files[0] + "'";
    }
    // Another cut of the search into tasks (another version of the engine)
    // gives other parts: their sum would be wrong without a word.
    if (r.tasks != sum.tasks)
      return "'" + files[i] + "' comes from a search cut into other tasks than '" + files[0] +
             "' (another version of queens-solve?)";
    if (!parts.insert(r.part).second)
      return "part " + std::to_string(r.part) + "/" + std::to_string(r.parts) + " is there twice";
    if (!AddChecked(sum.tally.weighted, r.tally.weighted) ||
        !AddChecked(sum.tally.distinctWeighted, r.tally.distinctWeighted))
      return "the parts add up to more than 2^64 - 1 in '" + files[i] + "'; the sum cannot be held";
    sum.seconds += r.seconds;
  }
  std::string missing;
  for (int p = 1; p <= sum.parts; ++p)
    if (!parts.count(p)) missing += (missing.empty() ? "" : ", ") + std::to_string(p) + "/" + std::to_string(sum.parts);
  if (!missing.empty()) return "parts missing: " + missing;
  if (sum.min) {
    // A part that found none at the fewest number went on to more queens;
    // those counts are not the whole search's, only the fewest are.
    const auto first = std::find_if(sum.tally.weighted.begin(), sum.tally.weighted.end(), [](uint64_t w) { return w != 0; });
    for (auto k = first == sum.tally.weighted.end() ? first : first + 1; k != sum.tally.weighted.end(); ++k) {
      sum.tally.distinctWeighted[static_cast<size_t>(k - sum.tally.weighted.begin())] = 0;
      *k = 0;
    }
  }
  if (!sum.tally.coverings() || !sum.tally.distinctCoverings()) return "the parts do not add up to whole coverings";
  sum.part = sum.parts = 1;
  return {};
}
