// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/search_pacer.h"

#include <algorithm>

using std::chrono::nanoseconds;

namespace {

int WholeMilliseconds(nanoseconds time) {
  // Rounded down: a frame a little early, never late.
  return static_cast<int>(std::max<nanoseconds::rep>(0, std::chrono::duration_cast<std::chrono::milliseconds>(time).count()));
}

}  // namespace

SearchPacer::SearchPacer(Game& game, QObject* parent) : QObject(parent), game_(game) {
  connect(&turnTimer_, &QTimer::timeout, this, &SearchPacer::runTurn);
  frameTimer_.setSingleShot(true);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &SearchPacer::frameTimerFired);
  followPace();
}

void SearchPacer::start() { turnTimer_.start(); }

void SearchPacer::stop() { turnTimer_.stop(); }

void SearchPacer::followPace() {
  turnTimer_.setInterval(game_.pace() == Game::Pace::Step ? static_cast<int>(StepInterval.count()) : 0);
}

void SearchPacer::runTurn() {
  if (!game_.isSearching()) {
    stop();
    return;
  }
  switch (game_.pace()) {
    case Game::Pace::Step:
      game_.runSteps(1);
      emit sliceFinished();
      break;
    case Game::Pace::Normal:
      if (!game_.usesCut()) {
        game_.runSteps(CoverSearch::StepsPerSlice);
      } else {
        const nanoseconds start = now();
        int steps = 0;
        do game_.runSteps(1);
        while (game_.isSearching() && ++steps < CoverSearch::StepsPerSlice && now() - start < NormalSliceTime);
      }
      emit sliceFinished();
      break;
    case Game::Pace::Fast:
      runFastTurn();
      break;
  }
}

void SearchPacer::runFastTurn() {
  // Slices until half a frame is used, leaving the rest for drawing and
  // input, or until the next frame is due; no slice is begun that would end
  // after either, by the longest slice of the turn (a large board's steps
  // differ a lot), the last turn's for the first.
  nanoseconds untilFrame = framed_ ? Frame - (now() - lastFrame_) : nanoseconds(0);
  if (untilFrame < longestSlice_) {
    emitFrame();  // a little early, rather than a slice late
    untilFrame = Frame;
  }
  const nanoseconds budget = std::min<nanoseconds>(nanoseconds(Frame) / 2, untilFrame);
  const nanoseconds turnStart = now();
  nanoseconds used{0}, slice{0};
  do {
    game_.runSteps(FastSliceSteps);
    emit sliceFinished();
    const nanoseconds sinceStart = now() - turnStart;
    slice = std::max(slice, sinceStart - used);
    used = sinceStart;
  } while (showsInFrames() && game_.isSearching() && used + std::max(slice, longestSlice_) < budget);
  longestSlice_ = slice;
  // The pace may have changed in a slice: then nothing waits for frames any more.
  if (!showsInFrames() || used + slice >= untilFrame)
    emitFrame();
  else
    requestFrame();
}

void SearchPacer::requestFrame() {
  if (frameTimer_.isActive()) return;
  frameTimer_.start(framed_ ? WholeMilliseconds(Frame - (now() - lastFrame_)) : 0);
}

void SearchPacer::frameTimerFired() {
  // A clock that is not the timer's own (a test's) may not have come as far.
  const nanoseconds left = framed_ ? Frame - (now() - lastFrame_) : nanoseconds(0);
  if (left >= std::chrono::milliseconds(1)) {
    frameTimer_.start(WholeMilliseconds(left));
    return;
  }
  emitFrame();
}

void SearchPacer::showFrameNow() { emitFrame(); }

void SearchPacer::emitFrame() {
  frameTimer_.stop();
  lastFrame_ = now();
  framed_ = true;
  emit frameDue();
}
