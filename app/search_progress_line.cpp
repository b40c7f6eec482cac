// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/search_progress_line.h"

#include <QLocale>
#include <cmath>

namespace {

constexpr double kDay = 24 * 3600;

// "N steps in m:ss". English has no translation file to give it a singular:
// one step has a text of its own, and every language's other forms come from
// the plural forms of the other text. The count of steps may pass an int,
// which tr takes: from a thousand on it stands in by a number with the same
// last two digits, which is all that the plural rules of the translations
// look at beyond 0 and 1.
QString StepsIn(long long steps, const QString& time) {
  if (steps == 1) return SearchProgressLine::tr("1 step in %1").arg(time);
  const int form = static_cast<int>(steps < 1000 ? steps : 100 + steps % 100);
  return SearchProgressLine::tr("%1 steps in %2", nullptr, form).arg(QLocale().toString(steps), time);
}

}  // namespace

QString SearchProgressLine::clock(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString SearchProgressLine::percent(double share) {
  const double percent = 100 * share;
  const QLocale locale;
  const auto rounded = [percent](int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(percent * scale + 0.5) / scale;
  };
  // Never 100 % before the end.
  if (rounded(0) >= 10) return locale.toString(percent < 100 ? std::min(rounded(0), 99.0) : 100.0, 'f', 0);
  if (rounded(1) >= 1) return locale.toString(rounded(1), 'f', 1);
  if (rounded(2) >= 0.01) return locale.toString(rounded(2), 'f', 2);
  return QStringLiteral("< ") + locale.toString(0.01, 'f', 2);
}

void SearchProgressLine::searchStarted() {
  if (startedAt_.count() < 0) startedAt_ = clock_->now();
}

void SearchProgressLine::searchStopped() {
  if (startedAt_.count() < 0) return;
  secondsBefore_ += std::chrono::duration<double>(clock_->now() - startedAt_).count();
  startedAt_ = std::chrono::nanoseconds(-1);
}

double SearchProgressLine::secondsSearched() const {
  return secondsBefore_ + (startedAt_.count() >= 0 ? std::chrono::duration<double>(clock_->now() - startedAt_).count() : 0.0);
}

void SearchProgressLine::clear() {
  startedAt_ = std::chrono::nanoseconds(-1);
  secondsBefore_ = 0;
  refreshes_ = 0;
  forecast_.clear();
  text_.clear();
}

void SearchProgressLine::refresh(const Game& game, int budgetMs) {
  const CoverSearch& search = game.search();
  const auto steps = static_cast<double>(search.stepsTaken());
  const double seconds = secondsSearched();
  ++refreshes_;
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
  const auto budgetEnd = clock_->now() + std::chrono::milliseconds(budgetMs);
  estimate_.begin(search);
  do estimate_.probe();
  while (clock_->now() < budgetEnd && estimate_.probes() < 1000);
  forecast_.add(steps, seconds, estimate_.stepsLeft());
  if (seconds < 0.2 || steps == 0) {
    text_ = line + done;
    return;
  }
  // Below what two decimals show, no "about": the share is only bounded.
  const QString shown = percent(forecast_.shareDone());
  const QString share = shown.startsWith(QLatin1Char('<')) ? shown + QStringLiteral(" %") : tr("about %1 %").arg(shown);
  const std::optional<double> left = forecast_.secondsLeft();
  if (!left)
    text_ = tr("%1 · the whole search: %2 done · estimating").arg(done, share);
  else if (*left > kDay)
    text_ = tr("%1 · the whole search: %2 done · more than a day left").arg(done, share);
  else
    text_ = tr("%1 · the whole search: %2 done · about %3 left").arg(done, share, clock(*left));
}
