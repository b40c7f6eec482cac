// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What one run of the covering search reports: the search it was and the
// tally it found. text_report.h prints it for people, json_report.h for
// scripts and for adding parts up.
#pragma once

#include <cstddef>
#include <string>

#include "engine/queens_engine.h"

struct CoverReport {
  int side = 8;
  bool min = false;       // the fewest-queens search
  bool distinct = false;  // classes up to symmetry counted too
  bool symmetry = true;   // the search tried one first square of each orbit
  int queens = 0;         // the queen limit; 0: none given (the board size)
  int part = 1, parts = 1;
  // How many tasks a count was cut into; parts of different cuts do not add
  // up. 0: not known (--min, and part files written without it).
  size_t tasks = 0;
  double seconds = 0;
  int summed = 0;          // a sum of this many parts (--sum); 0: a search's own report
  bool digested = false;   // read back: it carried its SHA-256 digest, and it matched
  std::string digest;      // read back: that digest
  // A sum: the SHA-256 digest of its parts' digests, in part order, each
  // followed by a newline (a part without one: the digest of its file).
  std::string partsDigest;
  CoveringTally tally;

  // The most queens the search allowed.
  int queenLimit() const { return queens == 0 ? side : queens; }
};
