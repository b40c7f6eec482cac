// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The progress line under the board, on a clock the test turns: what it
// says of GO's run and, labelled, of the whole search.
#include "app/search_progress_line.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <chrono>

namespace {

using namespace std::chrono_literals;

TEST(SearchProgressLine, SharesAreRoundedForPeople) {
  const struct Row {
    double share;
    const char* shown;
  } rows[] = {{0.5, "50"},      {0.123, "12"},     {0.0999, "10"},     {0.00999, "1.0"},   {0.0543, "5.4"},  {0.01, "1.0"},
              {0.00432, "0.43"}, {0.0001, "0.01"}, {0.00004, "< 0.01"}, {2.8e-7, "< 0.01"}, {0.998, "99"},
              {1.0, "100"}};
  for (const Row& row : rows)
    EXPECT_EQ(SearchProgressLine::percent(row.share).toStdString(), row.shown) << row.share;
}

class ProgressLineTest : public ::testing::Test {
 protected:
  // Each reading of the clock moves it on a tenth of a millisecond, so that
  // a refresh's probes end within their budget; the test moves it on more.
  struct TickingClock : MonotonicClock {
    mutable std::chrono::nanoseconds at{1s};
    std::chrono::nanoseconds now() const override { return at += 100us; }
  };
  TickingClock clock;
  SearchProgressLine line = [this] {
    SearchProgressLine l;
    l.setClock(clock);
    return l;
  }();
  Game game;

  void Start(int side, int queens) {
    game.setBoardSide(side);
    game.chooseMode(Game::Mode::Solve);
    game.setQueenCount(queens);
    game.go();
    ASSERT_TRUE(game.isSearching());
    line.searchStarted();
  }
  // A quarter of a second of search: a few steps, then the line's refresh.
  void Quarter() {
    game.runSteps(16);
    clock.at += 250ms;
    line.refresh(game);
  }
};

TEST_F(ProgressLineTest, TellsGosStepsAndTimeAndLabelsTheWholeSearchsEstimate) {
  Start(18, 10);
  Quarter();
  const QRegularExpression estimating(
      QStringLiteral("^[0-9,]+ steps in 0:00 · the whole search: (about [0-9.]+|< 0.01) % done · estimating$"));
  EXPECT_TRUE(estimating.match(line.text()).hasMatch()) << line.text().toStdString();
  // A time left only once the estimate held steady a while: never on the first looks.
  for (int i = 1; i < SearchForecast::SteadyLooks - 1; ++i) {
    Quarter();
    EXPECT_TRUE(line.text().endsWith(QStringLiteral("estimating"))) << i << ": " << line.text().toStdString();
  }
  const QRegularExpression any(QStringLiteral(
      "^[0-9,]+ steps in 0:[0-9]{2} · the whole search: (about [0-9.]+|< 0.01) % done · "
      "(estimating|about [0-9:]+ left|more than a day left)$"));
  for (int i = 0; i < 13; ++i) {
    Quarter();
    ASSERT_TRUE(any.match(line.text()).hasMatch()) << i << ": " << line.text().toStdString();
  }
  EXPECT_TRUE(line.text().contains(QStringLiteral(" steps in 0:05 "))) << "the test's clock: " << line.text().toStdString();
}

TEST_F(ProgressLineTest, CountsOnlyTheTimeTheSearchRuns) {
  Start(18, 10);
  Quarter();
  line.searchStopped();
  clock.at += 1h;  // a pause
  line.searchStarted();
  Quarter();
  EXPECT_TRUE(line.text().contains(QStringLiteral(" steps in 0:00 "))) << line.text().toStdString();
  line.clear();
  EXPECT_TRUE(line.text().isEmpty());
}

TEST_F(ProgressLineTest, TooFewQueensTellWhyAndNoEstimate) {
  Start(18, 8);  // no covering of 18 × 18 uses fewer than 10
  Quarter();
  EXPECT_TRUE(line.text().startsWith(QStringLiteral("no covering of 18 × 18 uses fewer than 10 queens · ")))
      << line.text().toStdString();
  EXPECT_FALSE(line.text().contains(QStringLiteral("whole search")));
}

}  // namespace
