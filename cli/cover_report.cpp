// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Report text, report JSON, and adding up the JSON of parts.
#include "cli/cover_report.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "cli/json_value.h"

namespace {

// Starts with a comma, so another member must already stand before it in the object. Zero entries
// are written too, index 0 included: ReadReport accepts only an array of size + 1 items.
void PrintWeights(const char* name, const std::vector<uint64_t>& weights, std::ostream& out) {
  out << ",\"" << name << "\":[";
  for (size_t k = 0; k < weights.size(); ++k) out << (k ? "," : "") << weights[k];
  out << ']';
}

// Coverings by number of queens, only those the report speaks of: from the
// fewest on for a count, the fewest alone for --min.
void PrintCounts(const char* name, const std::vector<uint64_t>& counts, int fewest, bool min, std::ostream& out) {
  out << ",\"" << name << "\":{";
  bool first = true;
  // With counts {0, 0, 3, 0, 5} and fewest 2, a count gives {"2":3,"4":5} and min gives {"2":3}.
  // If min comes with fewest 0, no k matches and the object stays empty.
  for (size_t k = 1; k < counts.size(); ++k) {
    if (static_cast<int>(k) < fewest || (min && static_cast<int>(k) != fewest) || (!min && counts[k] == 0)) continue;
    // The comma hangs on first, not on k, because any number of leading entries may have been
    // skipped.
    out << (first ? "" : ",") << '"' << k << "\":" << counts[k];
    first = false;
  }
  out << '}';
}

}  // namespace

void PrintCoverReport(const CoverReport& r, std::ostream& out) {
  const auto coverings = r.tally.coverings();
  const auto distinct = r.tally.distinctCoverings();
  if (!coverings || !distinct) return;  // a part alone: only its JSON is printed
  const int fewest = FewestQueens(*coverings);
  // Takes both numbers so that every line, the total included, gets its distinct part under the
  // same condition.
  const auto withDistinct = [&](uint64_t count, uint64_t classes) {
    std::ostringstream s;
    s << count;
    if (r.distinct) s << " (" << classes << " distinct)";
    return s.str();
  };
  if (r.min) {
    out << "fewest: " << fewest << (fewest == 1 ? " queen\n" : " queens\n");
    out << "coverings: "
        << withDistinct((*coverings)[static_cast<size_t>(fewest)], (*distinct)[static_cast<size_t>(fewest)]) << '\n';
    return;
  }
  // queens 0 means no limit was given: on a board of side 8 the lines then run from 1 to 8. Unlike
  // the JSON counts, numbers of queens with no covering get a line as well.
  const int limit = r.queens == 0 ? r.size : r.queens;
  for (int k = 1; k <= limit; ++k)
    out << k << (k == 1 ? " queen: " : " queens: ")
        << withDistinct((*coverings)[static_cast<size_t>(k)], (*distinct)[static_cast<size_t>(k)]) << '\n';
  out << "fewest: " << fewest << '\n';
  out << "total: " << withDistinct(Total(*coverings), Total(*distinct)) << '\n';
}

void PrintCoverReportJson(const CoverReport& r, std::ostream& out) {
  out << "{\"size\":" << r.size << ",\"search\":\"" << (r.min ? "min" : "count") << '"';
  // Left out for min; ReadReport then takes queens as 0, so the parts of one min search still
  // agree on it.
  if (!r.min) out << ",\"queens\":" << (r.queens == 0 ? r.size : r.queens);
  out << ",\"distinct\":" << (r.distinct ? "true" : "false");
  // Parts of a search with symmetry and without are different subtrees.
  if (!r.symmetry) out << ",\"symmetry\":false";
  out << ",\"part\":\"" << r.part << '/' << r.parts << '"';
  // The unit of the weights below. ReadReport refuses a report with another scale, since its
  // weights could not be added to these.
  out << ",\"scale\":" << CoveringTally::Scale;
  PrintWeights("weighted", r.tally.weighted, out);
  if (r.distinct) PrintWeights("distinct_weighted", r.tally.distinctWeighted, out);
  const auto coverings = r.tally.coverings();
  const auto distinct = r.tally.distinctCoverings();
  // The weights of a single part may happen to come out whole, yet they are still not the counts
  // of the search; hence the test on parts as well.
  if (coverings && distinct && r.parts == 1) {
    const int fewest = FewestQueens(*coverings);
    out << ",\"fewest\":" << fewest;
    PrintCounts("coverings", *coverings, fewest, r.min, out);
    if (!r.min) out << ",\"total\":" << Total(*coverings);
    if (r.distinct) {
      PrintCounts("distinct_coverings", *distinct, fewest, r.min, out);
      if (!r.min) out << ",\"distinct_total\":" << Total(*distinct);
    }
  }
  // Rounded to milliseconds, so a sum of parts adds up rounded times.
  out << ",\"seconds\":" << std::fixed << std::setprecision(3) << r.seconds << "}\n";
}

namespace {

// Returns an empty string on success, else the message to show. On failure r may be half filled
// and must not be used.
std::string ReadReport(const std::string& file, CoverReport& r) {
  std::ifstream in(file);
  if (!in) return "cannot read '" + file + "'";
  std::stringstream text;
  text << in.rdbuf();
  const std::optional<JsonValue> json = ParseJson(text.str());
  const std::string bad = "'" + file + "' is not a report of queens-solve --json";
  if (!json || json->kind != JsonValue::Object) return bad;
  const JsonValue *size = json->member("size"), *search = json->member("search"), *part = json->member("part"),
                  *distinct = json->member("distinct"), *scale = json->member("scale"),
                  *weighted = json->member("weighted"), *queens = json->member("queens");
  // Each null test comes before the pointer is used. A scale that is no whole number gives an
  // empty optional, which differs from Scale and is refused too.
  if (!size || !size->whole() || !search || search->kind != JsonValue::String || !part ||
      part->kind != JsonValue::String || !distinct || distinct->kind != JsonValue::Bool || !scale ||
      scale->whole() != CoveringTally::Scale || !weighted || weighted->kind != JsonValue::Array)
    return bad;
  r.size = static_cast<int>(*size->whole());
  r.min = search->text == "min";
  r.distinct = distinct->truth;
  const JsonValue* symmetry = json->member("symmetry");
  if (symmetry && symmetry->kind != JsonValue::Bool) return bad;
  // A missing member means true, matching the writer, which names symmetry only when it is off.
  r.symmetry = !symmetry || symmetry->truth;
  r.queens = queens && queens->whole() ? static_cast<int>(*queens->whole()) : 0;
  if (std::sscanf(part->text.c_str(), "%d/%d", &r.part, &r.parts) != 2) return bad;
  // Wants one whole number for each count of queens from 0 to size, so 12 items for side 11. A
  // null array, from an absent member, fails here instead of being read.
  const auto numbers = [&](const JsonValue* array, std::vector<uint64_t>& into) {
    if (!array || array->kind != JsonValue::Array || array->items.size() != static_cast<size_t>(r.size + 1)) return false;
    into.clear();
    for (const JsonValue& v : array->items) {
      if (!v.whole()) return false;
      into.push_back(*v.whole());
    }
    return true;
  };
  // Set up before the arrays are read: without distinct, distinctWeighted stays as the constructor
  // made it.
  r.tally = CoveringTally(r.size);
  if (!numbers(weighted, r.tally.weighted)) return bad;
  if (r.distinct && !numbers(json->member("distinct_weighted"), r.tally.distinctWeighted)) return bad;
  if (const JsonValue* seconds = json->member("seconds"); seconds && seconds->kind == JsonValue::Number)
    r.seconds = std::atof(seconds->text.c_str());
  return {};
}

}  // namespace

std::string SumCoverReports(const std::vector<std::string>& files, CoverReport& sum) {
  std::set<int> parts;
  for (size_t i = 0; i < files.size(); ++i) {
    CoverReport r;
    if (std::string error = ReadReport(files[i], r); !error.empty()) return error;
    if (i == 0) {
      // The first file sets what the others must match. Its tally and seconds are cleared again
      // because the additions below run for this file too, and would otherwise count it twice.
      sum = r;
      sum.tally = CoveringTally(r.size);
      sum.seconds = 0;
    } else if (r.size != sum.size || r.min != sum.min || r.distinct != sum.distinct || r.symmetry != sum.symmetry ||
               r.queens != sum.queens ||
               r.parts != sum.parts) {
      return "'" + files[i] + "' belongs to another search than '" + files[0] + "'";
    }
    // A part given twice would add its weights twice.
    if (!parts.insert(r.part).second)
      return "part " + std::to_string(r.part) + "/" + std::to_string(r.parts) + " is there twice";
    sum.tally += r.tally;
    sum.seconds += r.seconds;
  }
  // With 1/3 and 3/3 given, this reports part 2/3 as missing.
  for (int p = 1; p <= sum.parts; ++p)
    if (!parts.count(p)) return "part " + std::to_string(p) + "/" + std::to_string(sum.parts) + " is missing";
  if (sum.min) {
    // A part that found none at the fewest number went on to more queens;
    // those counts are not the whole search's, only the fewest are.
    const auto first = std::find_if(sum.tally.weighted.begin(), sum.tally.weighted.end(), [](uint64_t w) { return w != 0; });
    // Summed weights {0, 0, 0, 6, 2} keep the 6 at three queens and lose the 2 at four. When all
    // are zero the loop starts at the end and does nothing.
    for (auto k = first == sum.tally.weighted.end() ? first : first + 1; k != sum.tally.weighted.end(); ++k) {
      // Cleared at the same index, or leftover fractions here could fail the check for whole
      // coverings below.
      sum.tally.distinctWeighted[static_cast<size_t>(k - sum.tally.weighted.begin())] = 0;
      *k = 0;
    }
  }
  if (!sum.tally.coverings() || !sum.tally.distinctCoverings()) return "the parts do not add up to whole coverings";
  // From here on the sum counts as a whole search, which lets PrintCoverReportJson print the
  // counts beside the weights.
  sum.part = sum.parts = 1;
  return {};
}
