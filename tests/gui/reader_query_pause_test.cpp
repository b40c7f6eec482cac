// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A busy timer waits while a screen reader asks questions, and for its first
// question after news, never for long. The waits are measured on a clock
// the test moves, a millisecond a turn of the event loop, so that they hold
// however slow the machine.
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/monotonic_clock.h"
#include "app/reader_query_pause.h"
#include "view/reader_questions.h"

namespace {

struct PausedTimer : ::testing::Test {
  PausedTimer() {
    pause.setClock(clock);
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] { ++timeouts; });
    QObject::connect(&ReaderQuestions::instance(), &ReaderQuestions::asked, &pause, &ReaderQueryPause::readerAsked);
  }
  // A reader's question, answered by one of the program's accessibility
  // objects in a later turn of the event loop.
  void ask() {
    QMetaObject::invokeMethod(&pause, [] { ReaderQuestions::noteAsked(); }, Qt::QueuedConnection);
  }
  // Turns of the event loop for `time` of the clock, one a millisecond,
  // asking a question every turn when asking. Each turn also takes at least
  // a millisecond of real time, so that the timer's own waits pass too.
  void run(std::chrono::milliseconds time, bool asking) {
    for (auto ms = time.count(); ms > 0; --ms) {
      clock.advance(std::chrono::milliseconds(1));
      if (asking) ask();
      QCoreApplication::processEvents();
      QTest::qSleep(1);
    }
  }

  ManualClock clock;
  QTimer timer;
  ReaderQueryPause pause{&timer};
  int timeouts = 0;
};

TEST_F(PausedTimer, RunsFreelyWithoutQuestions) {
  timer.start();
  run(std::chrono::milliseconds(30), false);
  EXPECT_GT(timeouts, 5);
}

TEST_F(PausedTimer, WaitsWhileQuestionsComeButNotForLong) {
  timer.start();
  run(ReaderQueryPause::MaxHold / 3, true);
  EXPECT_EQ(timeouts, 0) << "a timeout while the reader asked";
  run(ReaderQueryPause::MaxHold * 3, true);
  EXPECT_GT(timeouts, 0) << "a reader that never stops asking stopped the timer";
  const int before = timeouts;
  run(ReaderQueryPause::Quiet * 6, false);
  EXPECT_GT(timeouts, before + 2) << "free again once the questions stop";
}

TEST_F(PausedTimer, AfterNewsWaitsForNothingWithoutAReader) {
  pause.expectQuestions();
  timer.start();
  run(std::chrono::milliseconds(10), false);
  EXPECT_GT(timeouts, 0) << "held though no reader ever asked";
}

TEST_F(PausedTimer, AfterNewsWaitsForTheReadersFirstQuestion) {
  ask();  // a reader is there
  QCoreApplication::processEvents();
  pause.expectQuestions();
  timer.start();
  run(ReaderQueryPause::MaxHold / 3, false);
  EXPECT_EQ(timeouts, 0) << "the news changed before it was read";
  ask();
  run(ReaderQueryPause::Quiet * 6, false);
  EXPECT_GT(timeouts, 0) << "the reader asked and was answered";

  // No reader asks: the wait ends by itself.
  timeouts = 0;
  pause.expectQuestions();
  run(ReaderQueryPause::MaxHold * 2, false);
  EXPECT_GT(timeouts, 0);
}

// Tab onto a control during a search: the reader asks about the control at
// once, and the search waits, even when a reader's questions just held it.
TEST_F(PausedTimer, AKeyPressWaitsForTheReadersQuestionsEvenRightAfterAHold) {
  timer.start();
  run(ReaderQueryPause::MaxHold * 3, true);  // held, released, and perhaps just released
  run(ReaderQueryPause::Quiet * 2, false);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(&pause, &key);
  timeouts = 0;
  run(ReaderQueryPause::MaxHold / 3, false);
  EXPECT_EQ(timeouts, 0) << "the key's news changed before the reader asked";
  run(ReaderQueryPause::MaxHold / 3, true);
  EXPECT_EQ(timeouts, 0) << "the reader's questions about the key waited for a slice";
  run(ReaderQueryPause::MaxHold * 2, false);
  EXPECT_GT(timeouts, 0) << "free again once the questions stop";
}

TEST_F(PausedTimer, AKeyPressHoldsNothingWithoutAReader) {
  timer.start();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QCoreApplication::sendEvent(&pause, &key);
  run(std::chrono::milliseconds(10), false);
  EXPECT_GT(timeouts, 0) << "held though no reader ever asked";
}

}  // namespace

namespace {

// At the step pace every step is news a reader asks about: a hold delays
// the next step, never brings it sooner than the timer's own interval.
TEST_F(PausedTimer, AHoldNeverBringsTheNextTimeoutSooner) {
  constexpr std::chrono::milliseconds interval(100);
  ask();  // a reader is there
  QCoreApplication::processEvents();
  std::vector<std::chrono::nanoseconds> at;
  QObject::connect(&timer, &QTimer::timeout, [this, &at] {
    at.push_back(clock.now());
    pause.expectQuestions();  // news, which the reader asks about
    ask();
  });
  timer.setInterval(static_cast<int>(interval.count()));
  timer.start();
  run(interval * 6, false);
  ASSERT_GE(at.size(), 3u);
  for (std::size_t i = 1; i < at.size(); ++i)
    EXPECT_GE(at[i] - at[i - 1], interval) << "timeout " << i << " came "
                                           << std::chrono::duration_cast<std::chrono::milliseconds>(at[i] - at[i - 1]).count()
                                           << " ms after the last";
}

}  // namespace
