// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/search_progress.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr double kDay = 24 * 3600;

// A share in percent with two significant digits below 10 %, whole above.
QString Percent(double share) {
  const double percent = 100 * share;
  const int decimals = percent >= 10 ? 0 : percent > 0 ? std::min(6, 1 - static_cast<int>(std::floor(std::log10(percent)))) : 0;
  return QLocale().toString(percent, 'f', decimals);
}

// "N steps in m:ss". English has no translation file to give it a singular:
// one step has a text of its own, and every language's other forms come from
// the plural forms of the other text. The count of steps may pass an int,
// which tr takes: from a thousand on it stands in by a number with the same
// last two digits, which is all that the plural rules of the translations
// look at beyond 0 and 1.
QString StepsIn(long long steps, const QString& time) {
  if (steps == 1) return SearchProgress::tr("1 step in %1").arg(time);
  const int form = static_cast<int>(steps < 1000 ? steps : 100 + steps % 100);
  return SearchProgress::tr("%1 steps in %2", nullptr, form).arg(QLocale().toString(steps), time);
}

}  // namespace

QString SearchProgress::clock(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

void SearchProgress::searchStarted() {
  if (!running_.isValid()) running_.start();
}

void SearchProgress::searchStopped() {
  if (!running_.isValid()) return;
  secondsBefore_ += static_cast<double>(running_.nsecsElapsed()) / 1e9;
  running_.invalidate();
}

double SearchProgress::secondsSearched() const {
  return secondsBefore_ + (running_.isValid() ? static_cast<double>(running_.nsecsElapsed()) / 1e9 : 0.0);
}

void SearchProgress::clear() {
  running_.invalidate();
  secondsBefore_ = 0;
  totalSteps_ = 0;
  text_.clear();
}

void SearchProgress::refresh(const Game& game, int budgetMs) {
  const CoverSearch& search = game.search();
  const auto steps = static_cast<double>(search.stepsTaken());
  const double seconds = secondsSearched();
  QString line;
  if (const int fewest = game.fewestAboveChosen(); fewest > 0)
    line = tr("no covering of %1 × %1 uses fewer than %2 queens").arg(game.board().side()).arg(fewest) +
           QStringLiteral(" · ");
  const QString done = StepsIn(search.stepsTaken(), clock(seconds));
  // With too few queens the line has room for no estimate, and needs none.
  if (!line.isEmpty() || !game.isSearching() || search.state() != CoverSearch::State::Paused) {
    text_ = line + done;
    return;
  }
  // Probes from where the search stands, as many as the budget allows.
  QElapsedTimer budget;
  budget.start();
  estimate_.begin(search);
  do estimate_.probe();
  while (budget.elapsed() < budgetMs && estimate_.probes() < 1000);
  // The whole search's size does not change as it goes: average it over the
  // refreshes, the later (better placed) ones weighing more.
  const double total = steps + estimate_.stepsLeft();
  totalSteps_ = totalSteps_ == 0 ? total : 0.7 * totalSteps_ + 0.3 * total;
  const double left = std::max(0.0, totalSteps_ - steps);
  if (seconds < 0.2 || steps == 0) {
    text_ = line + done;
    return;
  }
  const double secondsLeft = left / (steps / seconds);
  const QString share = Percent(steps / std::max(steps, totalSteps_));
  text_ = line + (secondsLeft > kDay ? tr("%1 · about %2 % done · more than a day left").arg(done, share)
                                     : tr("%1 · about %2 % done · about %3 left").arg(done, share, clock(secondsLeft)));
}
