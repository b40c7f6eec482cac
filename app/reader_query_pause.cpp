// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/reader_query_pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

ReaderQueryPause::ReaderQueryPause(QTimer* timer, QObject* parent) : QObject(parent), timer_(timer) {
  QCoreApplication::instance()->installEventFilter(this);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (!holding_) return;
    holding_ = false;
    releasedSince_.start();
    timer_->setInterval(interval_);
  });
}

bool ReaderQueryPause::eventFilter(QObject* watched, QEvent* event) {
  // Qt's AT-SPI bridge takes each question from the bus as a call queued to
  // its adaptor object.
  if (event->type() != QEvent::MetaCall || !timer_->isActive() || !watched->inherits("AtSpiAdaptor")) return false;
  if (!holding_) {
    if (releasedSince_.isValid() && !releasedSince_.hasExpired(MaxHold)) return false;
    holding_ = true;
    interval_ = timer_->interval();
    heldSince_.start();
  }
  if (!heldSince_.hasExpired(MaxHold)) timer_->start(Quiet);
  return false;
}
