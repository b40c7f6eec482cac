// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Adding up parts: each file once, read with a bound and never blocking,
// every part there, sums checked for overflow. Linear in the number of parts.
#include "cli/part_sum.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "cli/json_report.h"
#include "cli/part_digest.h"

namespace {

std::string Quoted(const std::string& file) { return "'" + file + "'"; }

}  // namespace

// Opened without blocking, so that a FIFO or a device is refused rather than waited on.
std::string ReadPartFile(const std::string& file, std::string& text) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return "cannot read " + Quoted(file) + ": " + std::strerror(errno);
  struct stat st {};
  std::string error;
  if (::fstat(fd, &st) != 0) {
    error = "cannot read " + Quoted(file) + ": " + std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    error = Quoted(file) + " is not a regular file, so not a part";
  } else if (static_cast<std::size_t>(st.st_size) > MostPartFileBytes) {
    error = Quoted(file) + " is larger than 1 MiB, so not a part";
  } else {
    text.resize(static_cast<std::size_t>(st.st_size) + 1);  // one more: a file that grew shows it
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = "cannot read " + Quoted(file) + ": " + std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (error.empty() && got > MostPartFileBytes) error = Quoted(file) + " is larger than 1 MiB, so not a part";
    text.resize(got);
  }
  ::close(fd);
  return error;
}

namespace {

bool Stopped(const std::atomic<bool>* stop) { return stop != nullptr && stop->load(); }

// Reads the names of parts from standard input, one a line, waiting in short
// turns so that a stop is seen while nothing comes.
std::string ReadNamesFromInput(std::vector<std::string>& names, const std::atomic<bool>* stop, bool& stopped) {
  std::string pending;
  char buffer[65536];
  for (;;) {
    if (Stopped(stop)) {
      stopped = true;
      return {};
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&p, 1, 100);
    if (ready < 0 && errno != EINTR) return std::string("cannot read the names of parts: ") + std::strerror(errno);
    if (ready <= 0) continue;
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) return std::string("cannot read the names of parts: ") + std::strerror(errno);
    if (n == 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      if (end > 0) names.push_back(pending.substr(0, end));
      pending.erase(0, end + 1);
    }
    if (pending.size() > 4096) return "a line of the names of parts is longer than 4096 characters";
    if (names.size() > static_cast<std::size_t>(MostParts)) return "more than " + std::to_string(MostParts) + " names of parts";
  }
  if (!pending.empty()) names.push_back(pending);
  return {};
}

// The part files a source names, in a fixed order.
std::string Expand(const std::string& source, std::vector<std::string>& files, bool& folder,
                   const std::atomic<bool>* stop, bool& stopped) {
  folder = false;
  if (source == "-") return ReadNamesFromInput(files, stop, stopped);
  std::error_code ec;
  if (!std::filesystem::is_directory(source, ec)) {
    files.push_back(source);
    return {};
  }
  folder = true;
  std::vector<std::string> found;
  for (std::filesystem::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Hidden files are the job script's temporaries.
    if (name.starts_with(".") || !name.ends_with(".json")) continue;
    found.push_back(it->path().string());
  }
  if (ec) return "cannot read the folder " + Quoted(source) + ": " + ec.message();
  if (found.empty()) return "no part (*.json) in the folder " + Quoted(source);
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
  return {};
}

}  // namespace

std::string NumberRanges(const std::vector<int>& ascending, std::size_t most) {
  std::string text;
  std::size_t ranges = 0, i = 0;
  while (i < ascending.size() && ranges < most) {
    std::size_t j = i;
    while (j + 1 < ascending.size() && ascending[j + 1] == ascending[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(ascending[i]);
    if (j > i) text += "\u2013" + std::to_string(ascending[j]);
    ++ranges;
    i = j + 1;
  }
  if (i < ascending.size()) text += " and " + std::to_string(ascending.size() - i) + " more";
  return text;
}

std::string PartSum::add(const std::string& text, const std::string& file, bool inFolder) {
  if (text.empty()) return Quoted(file) + " is empty, so not a part";
  CoverReport r;
  if (std::string error = ReadJsonReport(text, r); !error.empty()) return Quoted(file) + " " + error;
  if (r.summed > 0) {
    if (inFolder) return {};
    return Quoted(file) + " is a sum of " + std::to_string(r.summed) +
           " parts that --sum wrote, not a part; it holds the whole search's counts already";
  }
  if (!r.digested) {
    if (undigested_ == Undigested::Refused)
      return Quoted(file) +
             " carries no digest, so a change to it cannot be seen; count the part again"
             " (or, for a part written before parts carried one, give --accept-undigested)";
    undigestedFiles_.push_back(file);
  }
  if (first_.empty()) {
    first_ = file;
    sum_ = r;
    sum_.tally = CoveringTally(r.side);
    sum_.seconds = 0;
    files_.assign(static_cast<std::size_t>(r.parts) + 1, std::string());
    digests_.assign(files_.size(), std::string());
  } else if (r.side != sum_.side || r.min != sum_.min || r.distinct != sum_.distinct || r.symmetry != sum_.symmetry ||
             r.queens != sum_.queens || r.parts != sum_.parts) {
    return Quoted(file) + " belongs to another search than " + Quoted(first_);
  }
  // Another cut of the search into tasks (another version of the engine)
  // gives other parts: their sum would be wrong without a word.
  if (r.tasks != sum_.tasks)
    return Quoted(file) + " comes from a search cut into other tasks than " + Quoted(first_) +
           " (another version of queens-solve?)";
  const auto at = static_cast<std::size_t>(r.part);
  if (!files_[at].empty())
    return "part " + std::to_string(r.part) + "/" + std::to_string(r.parts) + " is there twice: " +
           Quoted(files_[at]) + " and " + Quoted(file);
  CoveringTally added = sum_.tally;
  added += r.tally;
  if (added.overflowed)
    return "the parts add up to more than 2^64 - 1 in " + Quoted(file) + " (" + std::to_string(sum_.side) + " x " +
           std::to_string(sum_.side) + "); the sum cannot be held";
  sum_.tally = std::move(added);
  sum_.seconds += r.seconds;
  files_[at] = file;
  digests_[at] = r.digested ? r.digest : Sha256Hex(text);
  return {};
}

std::string PartSum::finish(CoverReport& sum) {
  if (first_.empty()) return "no part to add up";
  std::vector<int> missing;
  for (int p = 1; p <= sum_.parts; ++p)
    if (files_[static_cast<std::size_t>(p)].empty()) missing.push_back(p);
  if (!missing.empty()) return "parts missing: " + NumberRanges(missing) + " of " + std::to_string(sum_.parts);
  sum = sum_;
  // A part that found none at the fewest number went on to more queens;
  // those counts are not the whole search's, only the fewest are.
  if (sum.min) sum.tally.keepFewest();
  if (!sum.tally.counts()) return "the parts do not add up to whole coverings";
  // The digest of the parts' digests in part order, one a line: the sum's own
  // digest covers it, so the sum names the parts it was made of.
  std::string digests;
  for (std::size_t p = 1; p < digests_.size(); ++p) digests += digests_[p] + "\n";
  sum.partsDigest = Sha256Hex(digests);
  sum.summed = sum.parts;
  sum.part = sum.parts = 1;
  sum.digested = false;
  sum.digest.clear();
  return {};
}

PartSumResult SumCoverReports(const std::vector<std::string>& sources, CoverReport& sum, const std::atomic<bool>* stop,
                              PartSum::Undigested undigested) {
  PartSumResult result;
  std::vector<std::string> files;
  std::vector<char> inFolder;  // by file: found in a folder, not named
  for (const std::string& source : sources) {
    bool folder = false;
    if (std::string error = Expand(source, files, folder, stop, result.stopped); !error.empty() || result.stopped) {
      result.error = std::move(error);
      return result;
    }
    inFolder.resize(files.size(), folder ? 1 : 0);
  }
  if (files.empty()) {
    result.error = "no part to add up: standard input held no names of parts";
    return result;
  }
  PartSum parts(undigested);
  std::string text;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (Stopped(stop)) {
      result.stopped = true;
      return result;
    }
    if (std::string error = ReadPartFile(files[i], text); !error.empty()) {
      result.error = std::move(error);
      return result;
    }
    if (std::string error = parts.add(text, files[i], inFolder[i] != 0); !error.empty()) {
      result.error = std::move(error);
      return result;
    }
  }
  if (std::string error = parts.finish(sum); !error.empty()) {
    result.error = error == "no part to add up" ? "no part to add up, only sums" : std::move(error);
    return result;
  }
  result.unchecked = parts.undigested();
  result.files = parts.files();
  return result;
}
