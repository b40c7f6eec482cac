// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The queen on every board size and at every pixel ratio keeps the shape of
// the 8 x 8 drawing: a crown with its balls attached above a clear base, no
// loose specks, in the middle of its square, the same on both sides.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/board.h"
#include "view/board_canvas.h"
#include "view/queen_picture.h"

namespace {

// Black pixels joined by a side, as one piece the eye sees.
struct Piece {
  int pixels = 0;
  QRect box;
};

// A pixel at least half covered by the queen, whose smoothed edge mixes
// black into the square's colour: its red (255 on both squares) at most half.
bool IsBlack(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)) <= 127; }
// A pixel the queen touches at all beyond a faint trace.
bool IsTouched(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)) < 224; }

template <class Drawn>
std::vector<Piece> Pieces(const QImage& image, QRect area, Drawn drawn) {
  std::vector<Piece> pieces;
  std::vector<char> seen(static_cast<std::size_t>(area.width() * area.height()), 0);
  auto index = [&](int x, int y) { return static_cast<std::size_t>((y - area.top()) * area.width() + x - area.left()); };
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (seen[index(x, y)] || !drawn(image, x, y)) continue;
      Piece piece;
      std::vector<QPoint> open{{x, y}};
      seen[index(x, y)] = 1;
      while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        ++piece.pixels;
        piece.box |= QRect(p, QSize(1, 1));
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = p + d;
          if (!area.contains(n) || seen[index(n.x(), n.y())] || !drawn(image, n.x(), n.y())) continue;
          seen[index(n.x(), n.y())] = 1;
          open.push_back(n);
        }
      }
      pieces.push_back(piece);
    }
  return pieces;
}
std::vector<Piece> BlackPieces(const QImage& image, QRect area) { return Pieces(image, area, IsBlack); }

// The square as text, '#' black, '.' anything else: shown when a row fails
// (up to 80 pixels each way).
std::string Picture(const QImage& image, QRect area) {
  if (area.width() > 80) return "";
  std::string text = "\n";
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) text += IsBlack(image, x, y) ? '#' : '.';
    text += '\n';
  }
  return text;
}

// The separate points along the crown's top: columns whose topmost crown
// pixel is higher than their neighbours' around them.
int CrownPeaks(const QImage& image, QRect crown) {
  std::vector<int> top;
  for (int x = crown.left(); x <= crown.right(); ++x) {
    int y = crown.top();
    while (y <= crown.bottom() && !IsBlack(image, x, y)) ++y;
    top.push_back(y);
  }
  int peaks = 0;
  for (std::size_t i = 0; i < top.size();) {
    std::size_t j = i;
    while (j + 1 < top.size() && top[j + 1] == top[i]) ++j;  // a flat top counts once
    const bool higherThanLeft = i == 0 || top[i - 1] > top[i];
    const bool higherThanRight = j + 1 == top.size() || top[j + 1] > top[i];
    peaks += higherThanLeft && higherThanRight;
    i = j + 1;
  }
  return peaks;
}

TEST(QueenShape, AtEverySizeAndRatioACrownWithItsBallsAboveABaseInTheMiddleOfItsSquare) {
  const QImage picture(QStringLiteral(":/pictures/queen.png")), large(QStringLiteral(":/pictures/queen@2x.png"));
  ASSERT_FALSE(picture.isNull());
  ASSERT_FALSE(large.isNull());
  for (qreal ratio : {0.75, 1.0, 1.25, 1.5, 2.0}) {
    for (int side = 1; side <= MaxSide; ++side) {
      const int size = BoardCanvas::squareSizeFor(side);
      const QImage sprite = QueenSprite(picture, large, ratio, BoardCanvas::queenSizeFor(size));
      // The middle square, and the last, whose device pixels start at a
      // fraction at 150 %.
      for (int at : {side / 2, side - 1}) {
        Board board(side);
        const Square square = board.squareAt(at, at);
        board.placeQueen(square);
        BoardCanvas canvas(sprite, ratio, side);
        canvas.paintSquare(board, square);
        const QImage& image = canvas.image();
        const auto device = [ratio](int v) { return static_cast<int>(v * ratio); };
        const QRect logical = canvas.squareRect(square);
        const QRect area(QPoint(device(logical.left()), device(logical.top())),
                         QPoint(device(logical.right() + 1) - 1, device(logical.bottom() + 1) - 1));
        const std::string row = "side " + std::to_string(side) + " at " + std::to_string(ratio) + ", square " +
                                std::to_string(at) + Picture(image, area);

        const std::vector<Piece> pieces = BlackPieces(image, area);
        ASSERT_EQ(pieces.size(), 2u) << row;
        const Piece& crown = pieces[0].box.top() < pieces[1].box.top() ? pieces[0] : pieces[1];
        const Piece& base = &crown == &pieces[0] ? pieces[1] : pieces[0];
        EXPECT_LT(crown.box.bottom(), base.box.top()) << "the base below the crown: " << row;
        EXPECT_GT(crown.box.height(), 2 * base.box.height()) << row;
        EXPECT_GT(base.box.width(), 2 * base.box.height()) << "the base is a bar: " << row;
        EXPECT_NEAR(crown.box.width(), base.box.width(), 0.34 * base.box.width() + 1.5) << row;
        // Five balls; three on the smallest queens.
        const int peaks = CrownPeaks(image, crown.box);
        if (sprite.width() >= PlainQueenFiveBalls) {
          EXPECT_EQ(peaks, 5) << row;
        } else {
          EXPECT_EQ(peaks, 3) << row;
        }

        // No faint bridge between crown and base, nor a faint speck apart.
        EXPECT_EQ(Pieces(image, area, IsTouched).size(), 2u) << "a clear gap above the base: " << row;
        // The same on both sides of its middle: each pixel's cover matches
        // its mirror's, within the smoothing's rounding. The 50 and 100
        // pixel pictures are drawn by hand and kept as drawn.
        const QRect figure = crown.box | base.box;
        if (sprite.width() != 50 && sprite.width() != 100) {
          const int axis2 = figure.left() + figure.right();  // twice the mirror's x
          int worst = 0;
          for (int y = figure.top(); y <= figure.bottom(); ++y)
            for (int x = figure.left(); x <= figure.right(); ++x)
              worst = std::max(worst, std::abs(qRed(image.pixel(x, y)) - qRed(image.pixel(axis2 - x, y))));
          EXPECT_LE(worst, 8) << "mirror-symmetric: " << row;
        }

        const double figureMiddleX = figure.left() + figure.width() / 2.0, figureMiddleY = figure.top() + figure.height() / 2.0;
        const double squareMiddleX = area.left() + area.width() / 2.0, squareMiddleY = area.top() + area.height() / 2.0;
        EXPECT_LE(std::abs(figureMiddleX - squareMiddleX), 1.0) << row;
        EXPECT_LE(std::abs(figureMiddleY - squareMiddleY), 1.0) << row;
      }
    }
  }
}

}  // namespace
