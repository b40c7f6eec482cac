// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// How far GO's search has got, as one line of text: the steps taken and the
// time spent searching, which is all that can be told of GO's run (it stops
// at the next covering, wherever that is); then, labelled as such, an
// estimate of the share of the whole search done and of the time to its
// end, the time only once the estimate holds steady ("estimating" before);
// and, when the number of queens is below the fewest that cover the board,
// that.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>

#include "app/monotonic_clock.h"
#include "core/game.h"
#include "core/search_estimate.h"
#include "core/search_forecast.h"

class SearchProgressLine {
  Q_DECLARE_TR_FUNCTIONS(SearchProgressLine)

 public:
  // The clock the search's time and the probes' budget are read on (the
  // system's unless set); it must outlive the line.
  void setClock(const MonotonicClock& clock) { clock_ = &clock; }

  // The search runs, or stops (its time is counted only while it runs).
  void searchStarted();
  void searchStopped();
  // Works out the line for game as it stands, within about `budgetMs` of
  // probes by the clock (and at most 1,000).
  void refresh(const Game& game, int budgetMs = 3);
  // Forgets the search (a fresh one, or none).
  void clear();
  // The line; empty before a search has run.
  QString text() const { return text_; }
  // Refreshes since the search began: a busy mark turns with them.
  int refreshes() const { return refreshes_; }

  // Seconds as h:mm:ss or m:ss.
  static QString clock(double seconds);
  // A share (0 to 1) as a percentage rounded for people: whole from 10 %,
  // one decimal from 1 %, two from 0.01 %, and "< 0.01" below, in the
  // user's locale; without the percent sign.
  static QString percent(double share);

 private:
  double secondsSearched() const;

  const MonotonicClock* clock_ = &MonotonicClock::system();
  SearchEstimate estimate_;
  SearchForecast forecast_;
  std::chrono::nanoseconds startedAt_{-1};  // while the search runs; -1 when stopped
  double secondsBefore_ = 0;                // searched before the clock last started
  int refreshes_ = 0;
  QString text_;
};
