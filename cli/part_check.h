// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Checking a part: --check (read whole, digest matching, the part asked for)
// and --verify (counted again and compared). A part is deterministic: the
// same search cut the same way counts the same numbers in part I/K on any
// machine, so a second count is a real check of a forged or faulty part,
// which its digest is not (anyone can compute a digest).
#pragma once

#include <atomic>
#include <ostream>
#include <string>

#include "cli/cover_command.h"
#include "cli/cover_report.h"
#include "cli/part_sum.h"

// Reads the one part file `file` as --sum reads its parts. Returns a one-line
// reason, or "".
std::string ReadOnePart(const std::string& file, PartSum::Undigested undigested, CoverReport& part);

// Counts part again on `threads` threads and compares. Returns "" when the
// counts are the same, else a one-line reason naming file; sets *stopped
// when stop was set during the count.
std::string VerifyPart(const std::string& file, const CoverReport& part, int threads, std::atomic<bool>* stop,
                       bool& stopped);

// queens-solve --check FILE [--size N] [--part I/K]: 0 when the file is a
// whole, unchanged part (of a count on N × N, part I/K, when given), with a
// line on out; 2 with the reason on err.
int RunPartCheck(const SolveOptions& options, std::ostream& out, std::ostream& err);

// queens-solve --verify FILE: 0 when a second count gives the part's counts,
// with a line on out; 2 with the reason on err; 128 + the signal when stopped.
int RunPartVerify(const SolveOptions& options, std::ostream& out, std::ostream& err, const SolveEnvironment& env);

// --sum ... --verify-sample N: counts N of the parts, chosen at random, again
// (files: by part number). Returns "" or the reason; sets stopped as above.
// Reports the parts counted on err.
std::string VerifySample(const std::vector<std::string>& files, int sample, PartSum::Undigested undigested,
                         int threads, std::atomic<bool>* stop, bool& stopped, std::ostream& err);
