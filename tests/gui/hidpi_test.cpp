// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// On a screen with two device pixels per logical pixel: the same board, drawn
// at the screen's own resolution, with nothing blurred.
#include "tests/gui/board_pixels.h"
#include "tests/gui/queen_edge.h"
#include "tests/gui/window_fixture.h"
#include "view/queen_picture.h"

namespace {

TEST_F(WindowTest, TheBackBufferHoldsEveryDevicePixel) {
  ASSERT_EQ(window->devicePixelRatioF(), 2.0);
  EXPECT_EQ(window->size(), QSize(524, 660)) << "the same layout in logical pixels";
  const QImage& buffer = Control<BoardView>("boardView")->backBuffer();
  EXPECT_EQ(buffer.size(), QSize(960, 960));
  EXPECT_EQ(buffer.devicePixelRatio(), 2.0);
  EXPECT_EQ(Pixel(buffer, 119, 0), kLight);
  EXPECT_EQ(Pixel(buffer, 120, 0), kDark) << "square edges fall on device pixels";
}

TEST_F(WindowTest, CoverLinesAreTwoDevicePixelsWideAndCrisp) {
  ClickSquare(1, 1);
  const QImage& buffer = Control<BoardView>("boardView")->backBuffer();
  // (2,1) is covered along its row: device rows 60 and 61 of its square.
  for (int x = 120; x < 240; ++x) {
    ASSERT_EQ(Pixel(buffer, x, 59), kDark) << x;
    ASSERT_EQ(Pixel(buffer, x, 60), kGrey) << x;
    ASSERT_EQ(Pixel(buffer, x, 61), kGrey) << x;
    ASSERT_EQ(Pixel(buffer, x, 62), kDark) << x;
  }
  // (2,2) on the falling diagonal: two by two blocks, no shade between grey and the square.
  int grey = 0;
  for (int y = 120; y < 240; ++y)
    for (int x = 120; x < 240; ++x) {
      const QRgb p = Pixel(buffer, x, y);
      ASSERT_TRUE(p == kGrey || p == kLight) << x << "," << y;
      grey += p == kGrey;
    }
  EXPECT_EQ(grey, 60 * 4);
  EXPECT_EQ(Pixel(buffer, 120, 120), kGrey);
  EXPECT_EQ(Pixel(buffer, 121, 121), kGrey);
  EXPECT_EQ(Pixel(buffer, 122, 120), kLight);
}

TEST_F(WindowTest, TheQueenIsDrawnFromThePictureMadeForTwiceTheSize) {
  ClickSquare(1, 1);
  const QImage& buffer = Control<BoardView>("boardView")->backBuffer();
  const QImage sprite = QueenSprite(QImage(QStringLiteral(":/pictures/queen.png")),
                                    QImage(QStringLiteral(":/pictures/queen@2x.png")), 2.0);
  ASSERT_EQ(sprite.size(), QSize(100, 100));
  int black = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool figure = qAlpha(sprite.pixel(x, y)) != 0;
      ASSERT_EQ(Pixel(buffer, 10 + x, 10 + y), figure ? kBlack : kLight) << x << "," << y;
      black += figure;
    }
  // The figure has four times the pixels of the 50 x 50 one, give or take its edge.
  const QImage small = QueenSprite(QImage(QStringLiteral(":/pictures/queen.png")), QImage(), 1.0);
  int smallBlack = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) smallBlack += qAlpha(small.pixel(x, y)) != 0;
  EXPECT_NEAR(black, 4 * smallBlack, 0.1 * 4 * smallBlack);
}

TEST_F(WindowTest, TheFrameIsTwoLogicalPixelsOfCrispBlack) {
  const QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(1048, 1320));
  for (int y : {252, 253, 254, 255}) EXPECT_EQ(Pixel(shot, 600, y), kBlack) << y;  // logical rows 126 and 127
  EXPECT_NE(Pixel(shot, 600, 251), kBlack);
  EXPECT_EQ(Pixel(shot, 600, 256), Pixel(Control<BoardView>("boardView")->backBuffer(), 600 - 48, 0));
}

TEST_F(WindowTest, AtAZoomTheBoardAndItsFrameStayOnDevicePixels) {
  ClickSquares(kFiveQueens);
  window->setZoom(1.5);
  ASSERT_EQ(window->size(), QSize(786, 990));
  const QImage& buffer = Control<BoardView>("boardView")->backBuffer();
  ASSERT_EQ(buffer.size(), QSize(1440, 1440)) << "squares of 90 logical, 180 device pixels";
  EXPECT_EQ(Pixel(buffer, 359, 719), kLight) << "(2,4)";
  EXPECT_EQ(Pixel(buffer, 360, 1079), kDark);
  int black = 0;
  for (int y = 0; y < buffer.height(); ++y)
    for (int x = 0; x < buffer.width(); ++x) {
      const QRgb c = Pixel(buffer, x, y);
      ASSERT_TRUE(IsBoardColourOrQueenEdge(c)) << x << "," << y;
      black += c == kBlack;
    }
  EXPECT_GT(black, 5 * 150 * 150 / 4) << "five queens, 150 device pixels each way";
  // The frame: three logical pixels of black, six device pixels, right above the board.
  const QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(1572, 1980));
  const int boardTop = 2 * 192;
  for (int y = boardTop - 6; y < boardTop; ++y) EXPECT_EQ(Pixel(shot, 700, y), kBlack) << y;
  EXPECT_NE(Pixel(shot, 700, boardTop - 7), kBlack);
  EXPECT_EQ(Pixel(shot, 700, boardTop), Pixel(buffer, 700 - 2 * 36, 0));
}

TEST_F(WindowTest, TheHelpAndLogoPicturesShowTheirDoubleSizeDrawing) {
  const QImage shot = window->grab().toImage();
  struct Row {
    const char* name;
    const char* picture;
  } rows[] = {{"helpLink", ":/pictures/help@2x.png"}, {"siteLink", ":/pictures/site@2x.png"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QImage picture = TransparentByBottomLeft(QImage(QString::fromLatin1(row.picture)));
    const QPoint at = 2 * Control(row.name)->pos();
    ASSERT_EQ(picture.size(), 2 * Control(row.name)->size());
    int shown = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb p = picture.pixel(x, y);
        if (qAlpha(p) == 255) {
          ASSERT_EQ(Pixel(shot, at.x() + x, at.y() + y), p) << x << "," << y;
          ++shown;
        } else {
          ASSERT_EQ(Pixel(shot, at.x() + x, at.y() + y), Pixel(shot, at.x() - 1, at.y() + y))
              << x << "," << y << ": the window shows through";
        }
      }
    EXPECT_GT(shown, picture.width() * picture.height() / 4);
  }
}

}  // namespace
