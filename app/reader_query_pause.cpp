// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/reader_query_pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

ReaderQueryPause::ReaderQueryPause(QTimer* timer, QObject* parent) : QObject(parent), timer_(timer) {
  // On the application: it sees the timer's events and every key press.
  QCoreApplication::instance()->installEventFilter(this);
}

void ReaderQueryPause::expectQuestions() {
  if (!readerAsked_) return;
  expecting_ = true;
  expectedSince_ = now();
}

void ReaderQueryPause::hold() {
  if (!holding_) {
    holding_ = true;
    interval_ = timer_->interval();
    heldSince_ = now();
  }
  retryAfter(Quiet);
}

void ReaderQueryPause::retryAfter(Time wait) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
  timer_->start(static_cast<int>(std::max<decltype(ms)>(1, ms)));
}

bool ReaderQueryPause::eventFilter(QObject* watched, QEvent* event) {
  // A key moves the focus or changes what it is on, and the reader asks
  // about it at once: news the player waits for, even just after a hold.
  // Questions about the window's other controls are not seen here; for
  // them the wait ends after MaxHold.
  if (event->type() == QEvent::KeyPress && timer_ && timer_->isActive()) {
    expectQuestions();
    return false;
  }
  if (watched != timer_ || event->type() != QEvent::Timer) return false;
  const Time at = now();
  if (expecting_) {
    if (at - expectedSince_ < MaxHold) {
      hold();
      return true;  // this timeout waits for the reader's first question
    }
    expecting_ = false;  // no reader asked
  }
  if (!holding_) {
    lastTimeout_ = at;
    return false;
  }
  const Time quietFor = at - lastQuestion_;
  if (quietFor < Quiet && at - heldSince_ < MaxHold) {
    retryAfter(Quiet - quietFor);
    return true;  // questions still come
  }
  // A hold only delays: the timeout comes no sooner than the timer's own
  // interval after the last one (the step pace's steps, each told).
  if (const Time due = lastTimeout_ + std::chrono::milliseconds(interval_); at < due) {
    retryAfter(due - at);
    return true;
  }
  lastTimeout_ = at;
  holding_ = false;
  released_ = true;
  releasedAt_ = at;
  timer_->setInterval(interval_);
  return false;  // this timeout comes
}

void ReaderQueryPause::readerAsked() {
  readerAsked_ = true;
  const bool expected = std::exchange(expecting_, false);
  lastQuestion_ = now();
  if (!timer_ || !timer_->isActive()) return;
  if (!holding_ && !expected && released_ && lastQuestion_ - releasedAt_ < MaxHold) return;
  if (!holding_ || lastQuestion_ - heldSince_ < MaxHold) hold();
}
