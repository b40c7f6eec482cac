// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The pacer: how many steps a turn plays at each pace, the normal pace's
// time cut, and frames that come no more often than the clock allows.
// Time is a clock the test drives; nothing here waits on the wall clock
// for a result.
#include "app/search_pacer.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A clock that moves on by `tick` every time it is read, as if each read
// came that long after the last.
class TickingClock : public MonotonicClock {
 public:
  explicit TickingClock(nanoseconds tick) : tick_(tick) {}
  nanoseconds now() const override { return now_ += tick_; }

 private:
  nanoseconds tick_;
  mutable nanoseconds now_{0};
};

struct Board {
  int side;
  int queens;
};
// 8 x 8 with four queens is the plain search at the normal pace; 15 x 15
// with eight is the cut search, which runs for hundreds of steps there.
constexpr Board PlainBoard{8, 4}, CutBoard{15, 8};

void StartSearch(Game& game, Board board, Game::Pace pace) {
  game.setBoardSide(board.side);
  game.setQueenCount(board.queens);
  game.setPace(pace);
  game.chooseMode(Game::Mode::Solve);
  game.go();
}

TEST(SearchPacer, ATurnPlaysThePacesStepsAndTheNormalPaceCutsTheCutSearchByTime) {
  const struct Row {
    const char* what;
    Board board;
    Game::Pace pace;
    nanoseconds tick;  // how far the clock moves at each read
    int turns;
    long long steps;  // after the turns
  } rows[] = {
      {"step pace", CutBoard, Game::Pace::Step, milliseconds(0), 3, 3},
      {"normal, plain search: whole slices", PlainBoard, Game::Pace::Normal, milliseconds(10), 2, 198},
      {"normal, cut search, no time passing", CutBoard, Game::Pace::Normal, milliseconds(0), 1, 99},
      // Read before the first step and after each: the step during which
      // 8 ms passed is the last.
      {"normal, cut search, 10 ms a step", CutBoard, Game::Pace::Normal, milliseconds(10), 2, 2},
      {"normal, cut search, 3 ms a step", CutBoard, Game::Pace::Normal, milliseconds(3), 1, 3},
      // Before the first frame the fast pace's first turn has no time: one slice.
      {"fast, first turn", CutBoard, Game::Pace::Fast, milliseconds(1), 1, SearchPacer::FastSliceSteps},
      // Then half a frame (7.5 ms): the clock is read once before the
      // slices and once after each, a millisecond each, and a slice is
      // begun only while the one before, the longest (1 ms), still fits:
      // seven slices.
      {"fast, second turn", CutBoard, Game::Pace::Fast, milliseconds(1), 2, SearchPacer::FastSliceSteps * 8},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Game game;
    TickingClock clock(row.tick);
    SearchPacer pacer(game);
    pacer.setClock(clock);
    StartSearch(game, row.board, row.pace);
    for (int turn = 0; turn < row.turns; ++turn) pacer.runTurn();
    EXPECT_EQ(game.search().stepsTaken(), row.steps);
    EXPECT_TRUE(game.isSearching());
  }
}

TEST(SearchPacer, AFastTurnEndsWithTheFrameWhenAnotherSliceWouldMakeItLate) {
  Game game;
  TickingClock clock(milliseconds(1));
  SearchPacer pacer(game);
  pacer.setClock(clock);
  int frames = 0;
  QObject::connect(&pacer, &SearchPacer::frameDue, [&] { ++frames; });
  StartSearch(game, CutBoard, Game::Pace::Fast);
  pacer.showFrameNow();
  EXPECT_EQ(frames, 1);
  // 14 ms to the next frame: half a frame of slices, seven, and the frame
  // is asked for, not shown.
  pacer.runTurn();
  EXPECT_EQ(game.search().stepsTaken(), 7 * SearchPacer::FastSliceSteps);
  EXPECT_EQ(frames, 1);
  // 4 ms left: three slices, and a fourth would end after the frame's
  // time, so the turn shows it.
  pacer.runTurn();
  EXPECT_EQ(game.search().stepsTaken(), 10 * SearchPacer::FastSliceSteps);
  EXPECT_EQ(frames, 2);
}

TEST(SearchPacer, FramesComeNoMoreOftenThanTheClockAllows) {
  Game game;
  ManualClock clock;
  SearchPacer pacer(game);
  pacer.setClock(clock);
  int frames = 0;
  QObject::connect(&pacer, &SearchPacer::frameDue, [&] { ++frames; });
  pacer.requestFrame();  // none yet: at once
  EXPECT_TRUE(QTest::qWaitFor([&] { return frames == 1; }, 5000));
  pacer.requestFrame();
  pacer.requestFrame();  // asked twice, shown once
  clock.advance(milliseconds(10));
  QTest::qWait(40);  // the frame timer's own time passes; the pacer's clock does not
  EXPECT_EQ(frames, 1) << "10 ms of the clock is not a frame";
  clock.advance(milliseconds(5));
  EXPECT_TRUE(QTest::qWaitFor([&] { return frames == 2; }, 5000));
  QTest::qWait(40);
  EXPECT_EQ(frames, 2) << "no frame that was not asked for";
  pacer.requestFrame();
  pacer.showFrameNow();  // a key that tells what is shown: now, and the one asked for is it
  EXPECT_EQ(frames, 3);
  clock.advance(milliseconds(20));
  QTest::qWait(40);
  EXPECT_EQ(frames, 3);
}

}  // namespace
