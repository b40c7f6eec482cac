// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// How far GO's search has got, as one line of text: the steps taken, the
// time spent searching, and an estimate of the share of the search done and
// of the time to its end (a search may stop sooner, on a covering); and,
// when the number of queens is below the fewest that cover the board, that.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include "core/game.h"
#include "core/search_estimate.h"

class SearchProgress {
  Q_DECLARE_TR_FUNCTIONS(SearchProgress)

 public:
  // The search runs, or stops (its time is counted only while it runs).
  void searchStarted();
  void searchStopped();
  // Works out the line for game as it stands, within about `budgetMs` of probes.
  void refresh(const Game& game, int budgetMs = 3);
  // Forgets the search (a fresh one, or none).
  void clear();
  // The line; empty before a search has run.
  QString text() const { return text_; }

  // Seconds as h:mm:ss or m:ss.
  static QString clock(double seconds);

 private:
  double secondsSearched() const;

  SearchEstimate estimate_;
  QElapsedTimer running_;
  double secondsBefore_ = 0;  // searched before the clock last started
  double totalSteps_ = 0;     // the estimated steps of the whole search, averaged over refreshes; 0: none yet
  QString text_;
};
