// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Holds a busy timer back while a screen reader asks the program questions.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

#include "app/monotonic_clock.h"

// A reader asks one question at a time over the accessibility bus and waits
// for each answer; the program answers between two turns of its event loop.
// While a search draws a slice every turn, each question waits for a slice,
// and a reader that asks a hundred questions to speak one control falls
// behind by a second. So while questions come, the timer's timeouts wait
// until none came for Quiet, for at most MaxHold; then the timer runs at
// its own interval for at least MaxHold before it is held again, so that a
// client that never stops asking holds the search half of the time at most.
// A key pressed while the timer runs is news too: the next timeout waits for
// the reader's first question about it, and the hold may start at once.
// Every wait is measured on the clock given (the system's at first).
class ReaderQueryPause : public QObject {
  Q_OBJECT

 public:
  // Orca's questions about one focus come more than 20 ms apart at times
  // (it asks other objects between ours): with 20 the search took slices
  // between them and a key was spoken late.
  static constexpr std::chrono::milliseconds Quiet{50};
  static constexpr std::chrono::milliseconds MaxHold{300};

  explicit ReaderQueryPause(QTimer* timer, QObject* parent = nullptr);

  // The clock the waits are measured on; it must outlive the pause.
  void setClock(const MonotonicClock& clock) { clock_ = &clock; }

  // A reader asked a question (ReaderQuestions::asked, from the program's
  // own accessibility objects).
  void readerAsked();

  // A reader was just told something that the timer's next timeout would
  // change (a search's "solving" before its first slice, which may solve):
  // that timeout waits for the reader's first question, for at most MaxHold.
  // Only once a reader has asked anything: no reader, no wait.
  void expectQuestions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Time = std::chrono::nanoseconds;
  Time now() const { return clock_->now(); }
  void hold();
  // The timer's next timeout, after `wait` of the clock, at the soonest a millisecond.
  void retryAfter(Time wait);

  QPointer<QTimer> timer_;  // questions may still come while the window that owns it is torn down
  const MonotonicClock* clock_ = &MonotonicClock::system();
  int interval_ = 0;  // the timer's own, while it is held
  bool holding_ = false;
  bool expecting_ = false;
  bool readerAsked_ = false;  // ever
  bool released_ = false;     // a hold has ended at releasedAt_
  Time heldSince_{}, releasedAt_{}, expectedSince_{}, lastQuestion_{};
  Time lastTimeout_{};        // when the timer's last timeout came through
};
