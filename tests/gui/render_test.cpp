// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What the board looks like, read back pixel by pixel from the back buffer
// and from a grab of the window.
#include <QPainter>

#include "tests/gui/board_pixels.h"
#include "tests/gui/queen_edge.h"
#include "tests/gui/window_fixture.h"
#include "view/board_canvas.h"
#include "view/queen_picture.h"

namespace {

QImage PreparedQueen() {
  QImage picture(QStringLiteral(":/pictures/queen.png"));
  PrepareQueenPicture(picture);
  return picture;
}

int CountIn(const QImage& image, QRect area, QRgb color) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += Pixel(image, x, y) == color;
  return n;
}

Board WithQueens(const std::vector<Pos>& queens) {
  Board b;
  PlaceAll(b, queens);
  return b;
}

TEST(BoardCanvas, AnEmptyBoardIsAChequerOfTheTwoColours) {
  BoardCanvas canvas(TransparentByBottomLeft(PreparedQueen()));
  canvas.paintBoard(WithQueens({}));
  const QImage& image = canvas.image();
  ASSERT_EQ(image.size(), QSize(480, 480));
  EXPECT_EQ(Pixel(image, 30, 30), kLight) << "(1,1)";
  EXPECT_EQ(Pixel(image, 90, 30), kDark) << "(2,1)";
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 480; ++x)
      ASSERT_EQ(Pixel(image, x, y), (((x / 60) ^ (y / 60)) & 1) ? kDark : kLight) << x << "," << y;
}

TEST(BoardCanvas, EachCoverLineRunsThroughItsSquareWithoutItsEndPoint) {
  // Squares covered along one direction each, drawn alone on a fresh canvas so
  // that no neighbour paints over the pixels looked at.
  struct Row {
    const char* what;
    std::vector<Pos> queens;
    Pos square;
    Line line;
    std::vector<QPoint> drawn;    // relative to the square's top-left
    std::vector<QPoint> notDrawn;
  } rows[] = {
      {"row", {{1, 1}}, {5, 1}, Line::Row, {{0, 30}, {59, 30}, {30, 30}}, {{60, 30}, {0, 29}, {0, 31}}},
      {"column", {{1, 1}}, {1, 5}, Line::Column, {{30, 0}, {30, 59}}, {{30, 60}, {29, 0}, {31, 59}}},
      {"rising", {{8, 1}}, {5, 4}, Line::Rising, {{0, 60}, {1, 59}, {30, 30}, {59, 1}}, {{60, 0}, {0, 59}, {59, 0}}},
      {"falling", {{1, 1}}, {5, 5}, Line::Falling, {{0, 0}, {30, 30}, {59, 59}}, {{60, 60}, {1, 0}, {0, 1}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const Board b = WithQueens(row.queens);
    ASSERT_EQ(b.state(row.square.square()).lines, LineBits(row.line));
    BoardCanvas canvas(QImage{});
    canvas.paintSquare(b, row.square.square());
    const QPoint origin((row.square.col - 1) * 60, (row.square.row - 1) * 60);
    for (QPoint d : row.drawn) EXPECT_EQ(Pixel(canvas.image(), origin.x() + d.x(), origin.y() + d.y()), kGrey) << d.x() << "," << d.y();
    for (QPoint d : row.notDrawn) EXPECT_NE(Pixel(canvas.image(), origin.x() + d.x(), origin.y() + d.y()), kGrey) << d.x() << "," << d.y();
    // Sixty pixels a line; the rising line's first one lies on the square below.
    EXPECT_EQ(CountIn(canvas.image(), QRect(origin, QSize(60, 61)), kGrey), 60);
  }
}

TEST(BoardCanvas, TwoDirectionsCrossAtTheSquaresCentre) {
  const Board b = WithQueens({{1, 1}, {3, 2}});
  ASSERT_EQ(b.state(At(2, 2)).lines, LineBits(Line::Row, Line::Falling));
  BoardCanvas canvas(QImage{});
  canvas.paintSquare(b, At(2, 2));
  EXPECT_EQ(Pixel(canvas.image(), 60 + 30, 60 + 30), kGrey);
  EXPECT_EQ(CountIn(canvas.image(), QRect(60, 60, 60, 60), kGrey), 119);  // two lines share the centre
}

TEST(BoardCanvas, AQueensSquareShowsTheQueenAndNoLine) {
  const QImage sprite = TransparentByBottomLeft(PreparedQueen());
  const Board b = WithQueens({{2, 1}, {4, 4}});
  ASSERT_EQ(b.state(At(4, 4)), (SquareState{true, 0}));
  BoardCanvas canvas(sprite);
  canvas.paintSquare(b, At(4, 4));
  const QRect square(180, 180, 60, 60);
  EXPECT_EQ(CountIn(canvas.image(), square, kGrey), 0);
  int spriteBlack = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x) spriteBlack += sprite.pixel(x, y) == 0xff000000u;
  ASSERT_GT(spriteBlack, 100);
  EXPECT_EQ(CountIn(canvas.image(), square, kBlack), spriteBlack);
  EXPECT_EQ(CountIn(canvas.image(), square, kLight) + spriteBlack, 3600) << "everything else is the square's colour";
  // The figure's top-left black pixel lands five pixels in.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 50; ++x)
      if (sprite.pixel(x, y) == 0xff000000u) {
        ASSERT_EQ(Pixel(canvas.image(), 185 + x, 185 + y), kBlack);
      }
}

TEST(BoardCanvas, AtFractionalPixelRatiosEveryPixelIsStillOneOfTheBoardsColours) {
  const QImage picture(QStringLiteral(":/pictures/queen.png")), large(QStringLiteral(":/pictures/queen@2x.png"));
  const Board b = WithQueens({{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}});
  for (qreal ratio : {1.25, 1.5, 1.75}) {
    BoardCanvas canvas(QueenSprite(picture, large, ratio), ratio);
    canvas.paintBoard(b);
    const QImage& image = canvas.image();
    const int side = static_cast<int>(480 * ratio);
    ASSERT_EQ(image.size(), QSize(side, side)) << ratio;
    int black = 0;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const QRgb c = Pixel(image, x, y);
        ASSERT_TRUE(IsBoardColourOrQueenEdge(c)) << ratio << ": " << x << "," << y;
        black += c == kBlack;
      }
    EXPECT_GT(black, 5 * 500 * ratio * ratio) << "five queens at the device size";
  }
}

TEST(QueenPicture, ValuesAbove250TurnRedOthersStay) {
  struct Row {
    QRgb in, out;
  } rows[] = {
      {qRgb(0, 0, 0), qRgb(0, 0, 0)},          {qRgb(250, 0, 0), qRgb(250, 0, 0)},
      {qRgb(100, 0, 0), qRgb(100, 0, 0)},      {qRgb(251, 0, 0), qRgb(255, 0, 0)},
      {qRgb(0, 1, 0), qRgb(255, 0, 0)},        {qRgb(0, 0, 1), qRgb(255, 0, 0)},
      {qRgb(255, 255, 255), qRgb(255, 0, 0)},  {qRgb(128, 128, 128), qRgb(255, 0, 0)},
  };
  QImage image(std::size(rows), 1, QImage::Format_RGB32);
  for (int i = 0; i < int(std::size(rows)); ++i) image.setPixel(i, 0, rows[i].in);
  PrepareQueenPicture(image);
  for (int i = 0; i < int(std::size(rows)); ++i) EXPECT_EQ(Pixel(image, i, 0), rows[i].out) << i;
}

TEST(QueenPicture, ThePreparedQueenIsABlackFigureOnRedDrawnTransparently) {
  const QImage source(QStringLiteral(":/pictures/queen.png"));
  ASSERT_EQ(source.size(), QSize(50, 50));
  EXPECT_EQ(source.format(), QImage::Format_Indexed8);
  EXPECT_EQ(Pixel(source, 0, 49), qRgb(255, 255, 255)) << "bottom-left white";
  const QImage prepared = PreparedQueen();
  EXPECT_EQ(CountIn(prepared, prepared.rect(), kBlack) + CountIn(prepared, prepared.rect(), qRgb(255, 0, 0)), 2500);
  EXPECT_EQ(CountIn(prepared, prepared.rect(), kBlack), CountIn(source, source.rect(), kBlack));
  const QImage sprite = TransparentByBottomLeft(prepared);
  EXPECT_EQ(qAlpha(sprite.pixel(0, 49)), 0);
  EXPECT_EQ(qAlpha(sprite.pixel(25, 30)), 255) << "the figure's middle";
}

TEST_F(WindowTest, TheWindowShowsTheBoardInsideATwoPixelBlackFrame) {
  ClickSquare(1, 1);
  const QImage shot = window->grab().toImage();
  // Both outlines are black all round; the pixels just outside and the board's own edge are not.
  for (QRect r : {QRect(QPoint(22, 126), QPoint(505, 609)), QRect(QPoint(23, 127), QPoint(504, 608))}) {
    for (int x = r.left(); x <= r.right(); ++x) {
      ASSERT_EQ(Pixel(shot, x, r.top()), kBlack) << x;
      ASSERT_EQ(Pixel(shot, x, r.bottom()), kBlack) << x;
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
      ASSERT_EQ(Pixel(shot, r.left(), y), kBlack) << y;
      ASSERT_EQ(Pixel(shot, r.right(), y), kBlack) << y;
    }
  }
  for (QPoint outside : {QPoint(21, 300), QPoint(506, 300), QPoint(300, 125), QPoint(300, 610)})
    EXPECT_NE(Pixel(shot, outside.x(), outside.y()), kBlack) << outside.x() << "," << outside.y();
  EXPECT_EQ(Pixel(shot, 24 + 479, 128 + 479), Pixel(Control<BoardView>("boardView")->backBuffer(), 479, 479));
  // The board on screen is the back buffer, queen and lines included.
  const QImage board = shot.copy(24, 128, 480, 480).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(board, Control<BoardView>("boardView")->backBuffer().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(Pixel(shot, 24 + 90, 128 + 30), kGrey) << "the queen's row line through (2,1)";
}

}  // namespace
