// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The JSON report through nlohmann-json, its members in a fixed order.
#include "cli/json_report.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "cli/part_digest.h"
#include "notation/board_geometry.h"

namespace {

using Json = nlohmann::ordered_json;

// The digest is of the object without this member, written compactly in the
// order of its members: what PrintJsonReport dumps before adding it.
constexpr const char* kDigestMember = "sha256";

// Coverings by number of queens, only those the report speaks of: from the
// fewest on for a count, the fewest alone for --min.
Json Counts(const std::vector<uint64_t>& counts, int fewest, bool min) {
  Json object = Json::object();
  for (size_t k = 1; k < counts.size(); ++k) {
    if (fewest == 0 || static_cast<int>(k) < fewest || (min && static_cast<int>(k) != fewest) ||
        (!min && counts[k] == 0))
      continue;
    object[std::to_string(k)] = counts[k];
  }
  return object;
}

// 64 lower-case hexadecimal digits, as Sha256Hex writes them.
bool IsDigest(const std::string& text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

void PrintJsonReport(const CoverReport& r, std::ostream& out) {
  Json json;
  json["size"] = r.side;
  json["search"] = r.min ? "min" : "count";
  // A count always says its limit; --min only when one was given.
  if (!r.min || r.queens != 0) json["queens"] = r.queenLimit();
  json["distinct"] = r.distinct;
  // Parts of a search with symmetry and without are different subtrees.
  if (!r.symmetry) json["symmetry"] = false;
  json["part"] = std::to_string(r.part) + "/" + std::to_string(r.parts);
  if (r.summed > 0) json["summed"] = r.summed;  // a sum says so, so that it is not taken for a part
  if (!r.partsDigest.empty()) json["parts_sha256"] = r.partsDigest;
  if (r.tasks != 0) json["tasks"] = r.tasks;
  json["scale"] = CoveringTally::Scale;
  json["weighted"] = r.tally.weighted;
  if (r.distinct) json["distinct_weighted"] = r.tally.distinctWeighted;
  if (const std::optional<CoveringCounts> counts = r.tally.counts(); counts && r.parts == 1) {
    json["fewest"] = counts->fewest == 0 ? Json(nullptr) : Json(counts->fewest);  // null: no covering
    json["coverings"] = Counts(counts->coverings, counts->fewest, r.min);
    if (!r.min) json["total"] = counts->total;
    if (r.distinct) {
      json["distinct_coverings"] = Counts(counts->distinct, counts->fewest, r.min);
      if (!r.min) json["distinct_total"] = counts->distinctTotal;
    }
  }
  json["seconds"] = std::round(r.seconds * 1000) / 1000;
  json[kDigestMember] = Sha256Hex(json.dump());
  out << json.dump() << '\n';
}

std::string ReadJsonReport(const std::string& text, CoverReport& r) {
  const Json json = Json::parse(text, nullptr, false);
  const std::string bad = "is not a report of queens-solve --json";
  if (json.is_discarded() || !json.is_object()) return bad;
  r.digested = false;
  if (const auto digest = json.find(kDigestMember); digest != json.end()) {
    if (!digest->is_string()) return bad;
    Json content = json;
    content.erase(kDigestMember);
    if (Sha256Hex(content.dump()) != digest->get<std::string>())
      return "does not match its digest: it was changed after queens-solve wrote it";
    r.digested = true;
    r.digest = digest->get<std::string>();
  }
  const auto member = [&](const char* name) -> const Json* {
    const auto it = json.find(name);
    return it == json.end() ? nullptr : &*it;
  };
  const Json *size = member("size"), *search = member("search"), *part = member("part"),
             *distinct = member("distinct"), *scale = member("scale"), *queens = member("queens"),
             *symmetry = member("symmetry"), *tasks = member("tasks"), *summed = member("summed"),
             *partsDigest = member("parts_sha256");
  if (!size || !size->is_number_unsigned() || !search || !search->is_string() || !part || !part->is_string() ||
      !distinct || !distinct->is_boolean() || !scale || !scale->is_number_unsigned() ||
      scale->get<uint64_t>() != CoveringTally::Scale || (symmetry && !symmetry->is_boolean()) ||
      (queens && !queens->is_number_unsigned()) || (tasks && !tasks->is_number_unsigned()) ||
      (summed && (!summed->is_number_unsigned() || summed->get<uint64_t>() > MostParts)) ||
      (partsDigest && (!summed || !partsDigest->is_string() || !IsDigest(partsDigest->get<std::string>()))))
    return bad;
  if (size->get<uint64_t>() < 1 || size->get<uint64_t>() > notation::EngineMaxSide ||
      (queens && queens->get<uint64_t>() > size->get<uint64_t>()))
    return bad;
  r.side = size->get<int>();
  r.min = search->get<std::string>() == "min";
  r.distinct = distinct->get<bool>();
  r.symmetry = !symmetry || symmetry->get<bool>();
  r.queens = queens ? queens->get<int>() : 0;
  r.tasks = tasks ? tasks->get<size_t>() : 0;
  r.summed = summed ? summed->get<int>() : 0;
  r.partsDigest = partsDigest ? partsDigest->get<std::string>() : std::string();
  // A count writes its limit as the board size when none was given.
  if (r.queens == r.side) r.queens = 0;
  if (!ParsePartNumber(part->get<std::string>(), r.part, r.parts)) return bad;
  const auto numbers = [&](const char* name, std::vector<uint64_t>& into) {
    const Json* array = member(name);
    if (!array || !array->is_array() || array->size() != static_cast<size_t>(r.side + 1)) return false;
    into.clear();
    for (const Json& v : *array) {
      if (!v.is_number_unsigned()) return false;
      into.push_back(v.get<uint64_t>());
    }
    return true;
  };
  r.tally = CoveringTally(r.side);
  if (!numbers("weighted", r.tally.weighted)) return bad;
  if (r.distinct && !numbers("distinct_weighted", r.tally.distinctWeighted)) return bad;
  if (const Json* seconds = member("seconds"); seconds && seconds->is_number()) r.seconds = seconds->get<double>();
  return {};
}
