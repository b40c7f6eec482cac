// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The pace of GO's search in the window: when its steps are played, how
// many at a time, and when the window shows what they changed. The game
// keeps no time; this is the one place that does.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "app/monotonic_clock.h"
#include "core/game.h"

class SearchPacer : public QObject {
  Q_OBJECT

 public:
  // The screen is redrawn about 60 times a second. A frame is a millisecond
  // short of 16, since a timer comes up to a millisecond late, and a frame
  // should come within 16 ms of the last.
  static constexpr std::chrono::milliseconds Frame{15};
  // The step pace: a few steps a second, to follow each queen.
  static constexpr std::chrono::milliseconds StepInterval{250};
  // At the normal pace a slice of the cut search ends after the step during
  // which half a frame has passed: a step of the cut on a large board can
  // take milliseconds, and a whole slice of them longer than a frame. The
  // plain search's slices stay whole.
  static constexpr std::chrono::milliseconds NormalSliceTime{8};
  // At the fast pace a slice is two steps, so that the last slice a frame
  // allows ends soon after the frame's time even where one step is slow.
  static constexpr int FastSliceSteps = 2;

  explicit SearchPacer(Game& game, QObject* parent = nullptr);

  // The clock the frames and the slices' time are read from (the system's
  // at first); it must outlive the pacer.
  void setClock(const MonotonicClock& clock) { clock_ = &clock; }

  // The running search is played, a turn of slices whenever the event loop
  // comes round (at the step pace, one step every StepInterval), until stop().
  void start();
  void stop();
  // Follows the game's pace: from the next turn on.
  void followPace();
  // The timer that starts each turn: a screen reader's questions hold it back.
  QTimer* turnTimer() { return &turnTimer_; }

  // At the fast pace what the game changes is shown once a frame, not at once.
  bool showsInFrames() const { return game_.pace() == Game::Pace::Fast; }
  // A frame as soon as the last one is a Frame old (at once, if it is).
  void requestFrame();
  // A frame now, whatever its time: frameDue comes before this returns.
  void showFrameNow();

  // Plays one turn of the search now, as the turn timer does.
  void runTurn();

 signals:
  // A slice of the running search was played: the window takes the game's news.
  void sliceFinished();
  // The window is to show what waits for the frame.
  void frameDue();

 private:
  std::chrono::nanoseconds now() const { return clock_->now(); }
  void runFastTurn();
  void frameTimerFired();
  void emitFrame();

  Game& game_;
  const MonotonicClock* clock_ = &MonotonicClock::system();
  QTimer turnTimer_;
  QTimer frameTimer_;
  std::chrono::nanoseconds lastFrame_{};
  bool framed_ = false;  // a frame was shown at lastFrame_
  std::chrono::nanoseconds longestSlice_{};  // of the last fast turn
};
