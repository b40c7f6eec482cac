// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Runs the engine as the options say and prints its report.
#include "cli/cover_command.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

#include "cli/json_report.h"
#include "cli/part_check.h"
#include "cli/part_sum.h"
#include "cli/progress_line.h"
#include "cli/text_report.h"
#include "engine/queens_engine.h"
#include "notation/board_notation.h"

namespace {

// The engine counts rows from the bottom; pairs count them from the top.
void PrintSquare(int square, int side, bool pairs, std::ostream& out) {
  const int row = square / side, column = square % side;
  out << (pairs ? notation::PairName(column, notation::FlipRow(row, side)) : notation::SquareName(column, row));
}

}  // namespace

int ReportWriteFailure(int errnum, std::ostream& err) {
  err << "queens-solve: cannot write output" << (errnum != 0 ? ": " : "") << (errnum != 0 ? std::strerror(errnum) : "")
      << '\n';
  return 1;
}

int ReportStopped(const SolveEnvironment& env, std::ostream& out, std::ostream& err) {
  out.flush();
  err << "queens-solve: stopped\n";
  const int signal = env.stopSignal != nullptr ? env.stopSignal->load() : 0;
  return signal > 0 ? 128 + signal : 130;
}

int RunCoverCommand(const SolveOptions& o, std::ostream& out, std::ostream& err, const SolveEnvironment& env,
                    CoveringPictures* pictures) {
  CoverReport report;
  bool noneWithin = false;  // --min found no covering within the queen limit
  bool listed = false;      // --list printed a covering
  bool enough = false;      // --svg without --list drew its one covering: the stop is not the user's
  if (!o.sumFiles.empty()) {
    const PartSum::Undigested undigested =
        o.acceptUndigested ? PartSum::Undigested::Accepted : PartSum::Undigested::Refused;
    const PartSumResult summed = SumCoverReports(o.sumFiles, report, env.stop, undigested);
    if (summed.stopped) return ReportStopped(env, out, err);
    if (!summed.error.empty()) {
      err << "queens-solve: " << summed.error << '\n';
      return 2;
    }
    if (summed.unchecked.size() == 1)
      err << "queens-solve: warning: '" << summed.unchecked[0]
          << "' carries no digest (written before parts had one), so it cannot be checked for edits\n";
    else if (!summed.unchecked.empty())
      err << "queens-solve: warning: " << summed.unchecked.size()
          << " parts carry no digest (written before parts had one), so they cannot be checked for edits: '"
          << summed.unchecked[0] << "' and " << summed.unchecked.size() - 1 << " more\n";
    if (o.verifySample > 0) {
      bool stopped = false;
      const std::string error = VerifySample(summed.files, o.verifySample, undigested, o.threads, env.stop, stopped, err);
      if (stopped) return ReportStopped(env, out, err);
      if (!error.empty()) {
        err << "queens-solve: " << error << '\n';
        return 2;
      }
    }
  } else {
    if (o.parts > 1 && !o.list && !o.json) {
      err << "queens-solve: a part's counts are fractions of the whole; use --part with --json and --sum, or with --list\n";
      return 2;
    }
    std::atomic<bool> ownStop{false};
    std::atomic<bool>* stop = env.stop != nullptr ? env.stop : &ownStop;
    SearchSettings settings;
    settings.side = o.side;
    settings.maxQueens = o.queens;
    settings.symmetry = o.symmetry && !o.list;  // a listing shows every covering, not one of each orbit
    settings.distinct = o.distinct;
    SearchRunOptions run;
    run.threads = ThreadsToRun(o.threads);
    run.part = o.part;
    run.parts = o.parts;
    run.stop = stop;
    int writeError = -1;  // the error number of the first failed write; -1: none
    std::string pictureError;
    if (o.list)
      run.sink = [&](const std::vector<int>& squares) {
        listed = true;
        if (writeError >= 0 || !pictureError.empty() || enough) return;
        std::vector<int> sorted = squares;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < sorted.size(); ++i) {
          if (i > 0) out << ' ';
          PrintSquare(sorted[i], o.side, o.pairs, out);
        }
        out << '\n';
        if (!out) {
          // A full disk or a closed pipe: no one reads the rest, stop the search.
          writeError = errno;
          *stop = true;
          return;
        }
        if (pictures != nullptr) {
          std::vector<std::pair<int, int>> queens;
          for (int square : sorted) queens.emplace_back(square % o.side, notation::FlipRow(square / o.side, o.side));
          pictureError = pictures->draw(o.side, queens);
          if (!pictureError.empty()) *stop = true;
        }
        if (o.firstOnly && pictureError.empty()) {
          enough = true;
          *stop = true;
        }
      };
    bool shown = false;
    if (env.progress)
      run.onProgress = [&](const SearchProgress& p) {
        err << '\r' << ProgressLine(p) << "\033[K" << std::flush;
        shown = true;
      };
    const auto start = std::chrono::steady_clock::now();
    try {
      if (o.min) {
        FewestResult fewest = FindFewest(settings, run);
        noneWithin = fewest.queens == 0;
        report.tally = std::move(fewest.tally);
      } else {
        const SearchTasks tasks(settings);
        report.tasks = tasks.taskCount();
        report.tally = RunSearchTasks(tasks, run);
      }
    } catch (const std::invalid_argument& e) {  // the options are checked already; the engine checks too
      err << "queens-solve: " << e.what() << '\n';
      return 2;
    } catch (const std::overflow_error& e) {  // a count too large for its 64 bits: no number is shown
      err << "queens-solve: " << e.what() << '\n';
      return 1;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (shown) err << "\r\033[K" << std::flush;
    if (writeError >= 0) return ReportWriteFailure(writeError, err);
    if (!pictureError.empty()) {
      err << "queens-solve: " << pictureError << '\n';
      return 1;
    }
    if (stop->load() && !enough) return ReportStopped(env, out, err);
    report.side = o.side;
    report.min = o.min;
    report.distinct = o.distinct;
    report.symmetry = settings.symmetry;
    report.queens = o.queens;
    report.part = o.part;
    report.parts = o.parts;
  }
  if (o.list) {
    // An empty listing says so, as a count does. A part of a listing may
    // hold none of the coverings: it stays empty.
    // (Stopped after the first covering, --min has no fewest number to say.)
    if ((o.min && noneWithin && !enough) || (!listed && o.parts == 1)) out << NoCoveringLine(report.queenLimit());
    return 0;
  }
  if (o.json)
    PrintJsonReport(report, out);
  else
    PrintTextReport(report, out);
  return 0;
}
