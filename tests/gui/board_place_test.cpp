// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Where the board stands and what the window first says, whatever the
// board's side: the board in the middle of its place, its frame around it,
// and the welcome at every start.
#include <QSpinBox>

#include "tests/gui/window_fixture.h"
#include "view/board_colors.h"
#include "app/window_layout.h"

namespace {

using BoardPlaceTest = WindowTest;

TEST_F(BoardPlaceTest, AtEverySideAndZoomTheBoardStandsInTheMiddleOfItsPlace) {
  for (const qreal zoom : {1.0, 0.75, 1.5}) {
    window->setZoom(zoom);
    // The board's place: 480 pixels square at zoom 1, from (24, 128).
    const QRect place(WindowLayout::Zoomed(WindowLayout::BoardAt, zoom), WindowLayout::Zoomed(QSize(480, 480), zoom));
    for (int side = 1; side <= MaxSide; ++side) {
      const std::string row = "side " + std::to_string(side) + " at zoom " + std::to_string(zoom);
      window->startWithBoardSide(side);
      const QRect board = Control("boardView")->geometry();
      ASSERT_EQ(board.width(), qRound(side * (480 / side) * zoom)) << row;
      const int left = board.left() - place.left(), right = place.right() - board.right();
      const int top = board.top() - place.top(), bottom = place.bottom() - board.bottom();
      EXPECT_GE(left, 0) << row;
      EXPECT_GE(top, 0) << row;
      EXPECT_LE(std::abs(left - right), 1) << row << ": " << left << " left, " << right << " right";
      EXPECT_LE(std::abs(top - bottom), 1) << row << ": " << top << " above, " << bottom << " below";
    }
  }
}

TEST_F(BoardPlaceTest, TheFrameHugsTheCentredBoard) {
  for (const int side : {18, 23, 26}) {
    window->startWithBoardSide(side);
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect board = Control("boardView")->geometry();
    for (int d : {1, 2}) {
      EXPECT_EQ(shot.pixel(board.left() - d, board.center().y()), BoardColors::frame) << side << " left " << d;
      EXPECT_EQ(shot.pixel(board.right() + d, board.center().y()), BoardColors::frame) << side << " right " << d;
      EXPECT_EQ(shot.pixel(board.center().x(), board.top() - d), BoardColors::frame) << side << " top " << d;
      EXPECT_EQ(shot.pixel(board.center().x(), board.bottom() + d), BoardColors::frame) << side << " bottom " << d;
    }
    EXPECT_NE(shot.pixel(board.left() - 3, board.center().y()), BoardColors::frame) << side;
  }
}

// What main() does with the size the command line or the settings give.
TEST_F(BoardPlaceTest, TheWelcomeGreetsEveryStartWhateverTheSize) {
  const struct Row {
    const char* what;
    int side;
  } rows[] = {{"--size 18", 18}, {"--size 8", 8}, {"a remembered 5", 5}, {"--size 26", 26}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    window = std::make_unique<MainWindow>();
    window->startWithBoardSide(row.side);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(board().side(), row.side);
    EXPECT_EQ(Status(), MainWindow::text(Message::Welcome));
  }
}

TEST_F(BoardPlaceTest, AChangeOfSizeInTheWindowIsNoLongerAWelcome) {
  Control<QSpinBox>("boardSideSpinBox")->setValue(18);
  EXPECT_NE(Status(), MainWindow::text(Message::Welcome));
}

// On large boards a turning mark beside the progress line shows that the
// search runs: in the margin left of the line's words, a new turn with each
// new line.
QImage ProgressMargin(const QImage& shot) { return shot.copy(2, 641, 20, 15).convertToFormat(QImage::Format_RGB32); }
int Dark(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

TEST_F(BoardPlaceTest, ABusyMarkTurnsBesideTheProgressLineWhileTheSearchRuns) {
  window->startWithBoardSide(18);
  EXPECT_EQ(Dark(ProgressMargin(window->grab().toImage())), 0) << "no mark before a search";
  Click("solveModeButton");
  Spinner()->setValue(10);
  Click("goButton");
  ASSERT_TRUE(window->isSearching());
  const auto nextLine = [this] {
    const QString before = window->progressText();
    for (int turn = 0; turn < 100000 && window->progressText() == before; ++turn)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    ASSERT_NE(window->progressText(), before);
  };
  nextLine();
  const QImage first = ProgressMargin(window->grab().toImage());
  EXPECT_GT(Dark(first), 0) << "the mark while it runs";
  nextLine();
  const QImage second = ProgressMargin(window->grab().toImage());
  EXPECT_GT(Dark(second), 0);
  EXPECT_NE(first, second) << "turned";
}

}  // namespace
