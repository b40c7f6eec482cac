// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/reader_query_pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <utility>

ReaderQueryPause::ReaderQueryPause(QTimer* timer, QObject* parent) : QObject(parent), timer_(timer) {
  // On the application: it sees the timer's events and every key press.
  QCoreApplication::instance()->installEventFilter(this);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (!holding_) return;
    holding_ = false;
    releasedSince_.start();
    timer_->setInterval(interval_);
  });
}

void ReaderQueryPause::expectQuestions() {
  if (!readerAsked_) return;
  expecting_ = true;
  expectedSince_.start();
}

void ReaderQueryPause::hold() {
  if (!holding_) {
    holding_ = true;
    interval_ = timer_->interval();
    heldSince_.start();
  }
  timer_->start(Quiet);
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
  if (watched != timer_ || event->type() != QEvent::Timer || !expecting_) return false;
  if (expectedSince_.hasExpired(MaxHold)) {
    expecting_ = false;  // no reader asked: the timeout comes
    return false;
  }
  hold();
  return true;  // this timeout waits
}

void ReaderQueryPause::readerAsked() {
  readerAsked_ = true;
  const bool expected = std::exchange(expecting_, false);
  if (!timer_ || !timer_->isActive()) return;
  if (!holding_ && !expected && releasedSince_.isValid() && !releasedSince_.hasExpired(MaxHold)) return;
  if (!holding_ || !heldSince_.hasExpired(MaxHold)) hold();
}
