// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "cli/part_check.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include "cli/json_report.h"
#include "engine/queens_engine.h"

namespace {

std::string Quoted(const std::string& file) { return "'" + file + "'"; }

std::string PartName(const CoverReport& r) { return std::to_string(r.part) + "/" + std::to_string(r.parts); }

std::string SearchName(const CoverReport& r) {
  return std::string(r.min ? "the fewest-queens search" : "the count") + " on " + std::to_string(r.side) + " x " +
         std::to_string(r.side);
}

PartSum::Undigested UndigestedOf(const SolveOptions& o) {
  return o.acceptUndigested ? PartSum::Undigested::Accepted : PartSum::Undigested::Refused;
}

}  // namespace

std::string ReadOnePart(const std::string& file, PartSum::Undigested undigested, CoverReport& part) {
  std::string text;
  if (std::string error = ReadPartFile(file, text); !error.empty()) return error;
  // A sum of one part checks everything --sum checks of a part but that the others are there.
  PartSum sum(undigested);
  if (std::string error = sum.add(text, file, false); !error.empty()) return error;
  if (const std::string error = ReadJsonReport(text, part); !error.empty()) return Quoted(file) + " " + error;
  return {};
}

std::string VerifyPart(const std::string& file, const CoverReport& part, int threads, std::atomic<bool>* stop,
                       bool& stopped) {
  SearchSettings settings;
  settings.side = part.side;
  settings.maxQueens = part.queens;
  settings.symmetry = part.symmetry;
  settings.distinct = part.distinct;
  SearchRunOptions run;
  run.threads = ThreadsToRun(threads);
  run.part = part.part;
  run.parts = part.parts;
  std::atomic<bool> ownStop{false};
  run.stop = stop != nullptr ? stop : &ownStop;
  CoveringTally tally;
  size_t tasks = 0;
  try {
    if (part.min) {
      tally = FindFewest(settings, run).tally;
    } else {
      const SearchTasks cut(settings);
      tasks = cut.taskCount();
      tally = RunSearchTasks(cut, run);
    }
  } catch (const std::exception& e) {
    return Quoted(file) + " cannot be counted again: " + e.what();
  }
  if (run.stop->load()) {
    stopped = true;
    return {};
  }
  if (part.tasks != 0 && part.tasks != tasks)
    return Quoted(file) + " comes from a search cut into other tasks than this queens-solve cuts it into; it cannot "
                          "be counted again here";
  if (tally.weighted != part.tally.weighted || (part.distinct && tally.distinctWeighted != part.tally.distinctWeighted))
    return Quoted(file) + " does not hold the counts of part " + PartName(part) + " of " + SearchName(part) +
           ": counted again, they differ (a forged or faulty part" +
           (part.tasks == 0 && !part.min
                ? ", or one of another version of queens-solve: it does not say how the search was cut)"
                : ")");
  return {};
}

int RunPartCheck(const SolveOptions& o, std::ostream& out, std::ostream& err) {
  // A sum is checked too (the job script checks what it wrote), but is no part.
  std::string text, error = ReadPartFile(o.checkFile, text);
  CoverReport part;
  if (error.empty() && text.empty()) error = Quoted(o.checkFile) + " is empty, so not a part";
  if (error.empty()) {
    if (error = ReadJsonReport(text, part); !error.empty()) error = Quoted(o.checkFile) + " " + error;
  }
  if (error.empty() && !part.digested && !o.acceptUndigested)
    error = Quoted(o.checkFile) + " carries no digest, so a change to it cannot be seen";
  if (error.empty() && o.sizeGiven && (part.side != o.side || part.min || part.queens != 0 || !part.symmetry))
    error = Quoted(o.checkFile) + " is " + (part.summed > 0 ? "a sum" : "a part") + " of " + SearchName(part) +
            ", not of the count on " + std::to_string(o.side) + " x " + std::to_string(o.side);
  if (error.empty() && o.partGiven && part.summed > 0)
    error = Quoted(o.checkFile) + " is a sum of " + std::to_string(part.summed) + " parts, not part " +
            std::to_string(o.part) + "/" + std::to_string(o.parts);
  if (error.empty() && o.partGiven && (part.part != o.part || part.parts != o.parts))
    error = Quoted(o.checkFile) + " is part " + PartName(part) + ", not part " + std::to_string(o.part) + "/" +
            std::to_string(o.parts);
  if (!error.empty()) {
    err << "queens-solve: " << error << '\n';
    return 2;
  }
  out << Quoted(o.checkFile) << ": "
      << (part.summed > 0 ? "the sum of " + std::to_string(part.summed) + " parts" : "part " + PartName(part)) << " of "
      << SearchName(part) << (part.digested ? ", unchanged since it was written\n" : ", without a digest\n");
  return 0;
}

int RunPartVerify(const SolveOptions& o, std::ostream& out, std::ostream& err, const SolveEnvironment& env) {
  CoverReport part;
  std::string error = ReadOnePart(o.verifyFile, UndigestedOf(o), part);
  bool stopped = false;
  if (error.empty()) error = VerifyPart(o.verifyFile, part, o.threads, env.stop, stopped);
  if (stopped) return ReportStopped(env, out, err);
  if (!error.empty()) {
    err << "queens-solve: " << error << '\n';
    return 2;
  }
  out << Quoted(o.verifyFile) << ": part " << PartName(part) << " of " << SearchName(part)
      << ", counted again: the same counts\n";
  return 0;
}

std::string VerifySample(const std::vector<std::string>& files, int sample, PartSum::Undigested undigested,
                         int threads, std::atomic<bool>* stop, bool& stopped, std::ostream& err) {
  std::vector<int> numbers(files.size() > 0 ? files.size() - 1 : 0);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::mt19937_64 random{std::random_device{}()};
  std::shuffle(numbers.begin(), numbers.end(), random);
  numbers.resize(std::min(numbers.size(), static_cast<size_t>(sample)));
  std::sort(numbers.begin(), numbers.end());
  for (int number : numbers) {
    const std::string& file = files[static_cast<size_t>(number)];
    CoverReport part;
    // Read again: the file may have changed since the sum read it.
    std::string error = ReadOnePart(file, undigested, part);
    if (error.empty()) error = VerifyPart(file, part, threads, stop, stopped);
    if (stopped || !error.empty()) return error;
  }
  err << "queens-solve: " << numbers.size() << (numbers.size() == 1 ? " part" : " parts")
      << " chosen at random, counted again: the same counts (" << NumberRanges(numbers) << " of " << files.size() - 1 << ")\n";
  return {};
}
