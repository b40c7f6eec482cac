// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A covering written as SVG: whole or not at all, and read back, the queens
// and cover lines on the squares the board has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "core/board.h"
#include "view/board_canvas.h"
#include "view/board_colors.h"
#include "view/covering_svg.h"

namespace {

// 'Q' a queen, '.' an empty square; the top line is row 0.
std::vector<std::pair<int, int>> QueensOf(const std::vector<std::string>& picture) {
  std::vector<std::pair<int, int>> queens;
  for (int row = 0; row < int(picture.size()); ++row)
    for (int column = 0; column < int(picture[std::size_t(row)].size()); ++column)
      if (picture[std::size_t(row)][std::size_t(column)] == 'Q') queens.emplace_back(column, row);
  return queens;
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CoveringSvg, TheQueensAndLinesReadBackOnTheirSquares) {
  const struct Row {
    const char* what;
    const char* title;
    std::vector<std::string> board;
  } rows[] = {
      {"five queens cover 8 x 8", "5 queens on an 8 × 8 board",
       {"QQ......",
        ".....Q..",
        "........",
        "Q.......",
        "....Q...",
        "........",
        "........",
        "........"}},
      {"one queen in a corner of 3 x 3", "1 queen on a 3 × 3 board",
       {"...",
        "...",
        "..Q"}},
      {"the one square", "1 queen on a 1 × 1 board",
       {"Q"}},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const int side = int(row.board.size());
    const auto queens = QueensOf(row.board);
    const QString path = dir.filePath(QStringLiteral("covering.svg"));
    std::string error;
    ASSERT_TRUE(WriteCoveringSvg(side, queens, path.toStdString(), error)) << error;
    EXPECT_TRUE(error.empty());
    const QByteArray svg = Contents(path);
    EXPECT_TRUE(svg.contains(QStringLiteral("<title>%1</title>").arg(QString::fromUtf8(row.title)).toUtf8())) << svg.left(400).toStdString();
    // The size in pixels, the board's 480 and its frame, not millimetres.
    const int framed = BoardCanvas::boardSizeFor(side) + 4;
    EXPECT_TRUE(svg.contains(QStringLiteral(R"(width="%1px" height="%1px")").arg(framed).toUtf8())) << svg.left(400).toStdString();

    // Drawn back at one pixel a unit: the board inside its two-pixel frame.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    const int size = BoardCanvas::squareSizeFor(side), edge = BoardCanvas::boardSizeFor(side);
    ASSERT_EQ(renderer.viewBox(), QRect(0, 0, edge + 4, edge + 4));
    QImage image(renderer.viewBox().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_EQ(image.pixel(0, 0), BoardColors::frame);
    EXPECT_EQ(image.pixel(1, edge + 3), BoardColors::frame);

    Board board(side);
    for (const auto& [column, line] : queens) board.placeQueen(board.squareAt(column, line));
    int queensSeen = 0;
    for (int i = 0; i < board.squareCount(); ++i) {
      const Square square = board.square(i);
      const SquareState state = board.state(square);
      const int left = 2 + square.column() * size, top = 2 + square.row() * size;
      const std::string name = "square " + std::to_string(square.column()) + "," + std::to_string(square.row());
      // The crown's band, under the middle of a queen's square, beside the
      // column line that may cross it (lines are drawn over the queen, as
      // in the window).
      const QRgb band = image.pixel(left + size / 2 - size / 20, top + size * 3 / 5);
      queensSeen += band == BoardColors::frame;
      EXPECT_EQ(band == BoardColors::frame, state.hasQueen) << name;
      // A point that no line crosses keeps the square's colour.
      if (!state.hasQueen) {
        EXPECT_EQ(image.pixel(left + size / 4, top + size * 3 / 5), BoardColors::squareColors[(square.column() ^ square.row()) & 1])
            << name;
      }
      // The row line through the middle pixel row, the column line through the middle pixel column.
      EXPECT_EQ(image.pixel(left + size / 4, top + size / 2) == BoardColors::coverLine, state.coveredAlong(Line::Row)) << name;
      EXPECT_EQ(image.pixel(left + size / 2, top + size / 4) == BoardColors::coverLine, state.coveredAlong(Line::Column))
          << name;
    }
    EXPECT_EQ(queensSeen, int(queens.size()));
  }
}

TEST(CoveringSvg, TheTitlesArticleIsTheSizesAsItIsReadOut) {
  const struct Row {
    int side, queens;
    const char* title;
  } rows[] = {{8, 5, "5 queens on an 8 × 8 board"},   {11, 5, "5 queens on an 11 × 11 board"},
              {18, 9, "9 queens on an 18 × 18 board"}, {1, 1, "1 queen on a 1 × 1 board"},
              {12, 6, "6 queens on a 12 × 12 board"},  {26, 14, "14 queens on a 26 × 26 board"}};
  for (const Row& row : rows) EXPECT_EQ(CoveringSvgTitle(row.side, row.queens), row.title);
}

// Labels on request: the files' letters under the board, the ranks' numbers
// left of it, in a strip that the picture grows by.
TEST(CoveringSvg, LabelsNameTheFilesBelowAndTheRanksLeftOfTheBoard) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("labelled.svg"));
  const std::vector<std::pair<int, int>> queens = {{3, 9}, {9, 7}, {5, 5}, {1, 3}, {7, 1}};
  std::string error;
  ASSERT_TRUE(WriteCoveringSvg(11, queens, path.toStdString(), error, true)) << error;
  const QByteArray svg = Contents(path);
  const int space = CoveringSvgLabelSpace(11), framed = BoardCanvas::boardSizeFor(11) + 4;
  EXPECT_GT(space, 8);
  EXPECT_TRUE(svg.contains(QStringLiteral(R"(width="%1px" height="%1px")").arg(framed + space).toUtf8()));
  for (const char* label : {">a<", ">k<", ">1<", ">11<"}) EXPECT_TRUE(svg.contains(label)) << label;
  EXPECT_FALSE(svg.contains(">l<")) << "eleven files";
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  ASSERT_EQ(renderer.viewBox(), QRect(0, 0, framed + space, framed + space));
  // The board, framed, right of the ranks' strip and above the files'.
  QImage image(renderer.viewBox().size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  EXPECT_EQ(image.pixel(space, 0), BoardColors::frame);
  EXPECT_EQ(image.pixel(space + framed - 1, framed - 1), BoardColors::frame);
  EXPECT_EQ(image.pixel(space - 1, 0), qRgb(255, 255, 255)) << "nothing drawn left of the frame at its top";
  // Without labels, the same picture as ever: no strip.
  ASSERT_TRUE(WriteCoveringSvg(11, queens, path.toStdString(), error));
  EXPECT_FALSE(Contents(path).contains(">a<"));
}

TEST(CoveringSvg, AFailureSaysWhyAndLeavesNoFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::vector<std::pair<int, int>> queens = {{0, 0}, {1, 0}, {5, 1}, {0, 3}, {4, 4}};
  const QString kept = dir.filePath(QStringLiteral("kept.svg"));
  {
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg/>");
  }
  const struct Row {
    const char* what;
    int side;
    std::vector<std::pair<int, int>> queens;
    QString path;
    const char* saying;  // part of the reason given
  } rows[] = {
      {"a missing folder", 8, queens, dir.filePath(QStringLiteral("missing/covering.svg")), "cannot write"},
      {"a folder as the file", 8, queens, dir.path(), "cannot write"},
      {"a square off the board", 8, {{0, 0}, {8, 2}}, kept, "(8,2) is not on an 8-by-8 board"},
      {"a square named twice", 8, {{3, 3}, {3, 3}}, kept, "(3,3) has two queens"},
      {"a board too large", 27, {}, kept, "1 to 26"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string error;
    EXPECT_FALSE(WriteCoveringSvg(row.side, row.queens, row.path.toStdString(), error));
    EXPECT_NE(error.find(row.saying), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
  EXPECT_EQ(Contents(kept), QByteArray("<svg/>")) << "an existing file is left as it was";
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/covering.svg"))));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.svg")})
      << "no half-written temporary left beside it";
}

}  // namespace
