// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve --sum: the JSON reports of every part of one search, added up.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/cover_report.h"

// A part file is a few hundred bytes; anything past this is not one.
inline constexpr std::size_t MostPartFileBytes = 1 << 20;

// Adds parts up one at a time, each from the text of its file: each part of
// one search once, the additions checked, the parts' digests kept so that the
// sum names what it was made of.
class PartSum {
 public:
  // Whether a part without a digest (written before parts carried one) is
  // added, with a warning, or refused.
  enum class Undigested : uint8_t { Refused, Accepted };
  explicit PartSum(Undigested undigested) : undigested_(undigested) {}

  // Adds the part in text, the content of the file `name`. A sum found in a
  // folder (inFolder) is passed over, since the job script writes its sum
  // beside the parts. Returns why the part cannot be added, or "".
  std::string add(const std::string& text, const std::string& name, bool inFolder);
  // The sum of the parts added (part 1 of 1, summed: the number of parts,
  // partsDigest: the digest of their digests), or what is missing.
  std::string finish(CoverReport& sum);

  // The parts added without a digest.
  const std::vector<std::string>& undigested() const { return undigestedFiles_; }
  // The file each part came from, by part number (1 to the number of parts).
  const std::vector<std::string>& files() const { return files_; }

 private:
  Undigested undigested_;
  CoverReport sum_;
  std::string first_;                   // the first part's file
  std::vector<std::string> files_;      // by part number; empty: not there
  std::vector<std::string> digests_;    // by part number
  std::vector<std::string> undigestedFiles_;
};

struct PartSumResult {
  std::string error;               // why the files do not make one whole search; empty: they do
  bool stopped = false;            // *stop was set while reading
  std::vector<std::string> unchecked;  // parts without a digest, added since they were accepted
  std::vector<std::string> files;      // the file of each part, by part number
};

// Reads the reports named by sources and adds them up into sum. A source is
// a part file, a folder (every *.json in it but hidden files and sums), or
// "-": the names of parts on standard input, one a line. Refuses what is
// unreadable, not a regular file, empty, over MostPartFileBytes, not a
// report, without a digest (unless undigested is Accepted), changed since it
// was written (its digest does not match), a sum, another search, a part
// twice, parts missing, or a sum past what 64 bits hold. Checks *stop (may be
// null) between files.
PartSumResult SumCoverReports(const std::vector<std::string>& sources, CoverReport& sum,
                              const std::atomic<bool>* stop = nullptr,
                              PartSum::Undigested undigested = PartSum::Undigested::Refused);

// Reads the part file `file` (a regular file, bounded, never blocking) into text.
// Returns a one-line reason, or "".
std::string ReadPartFile(const std::string& file, std::string& text);

// "3–9, 17": the numbers in ascending order as ranges; at most `most` ranges,
// then "and N more".
std::string NumberRanges(const std::vector<int>& ascending, std::size_t most = 20);
