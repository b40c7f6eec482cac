// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window at a zoom: its steps and the zoom that fits a screen, the
// layout at every zoom, the keys and resizing that change it, play with the
// mouse and the keyboard at a zoom, and the board drawn on whole pixels.
#include <QComboBox>

#include "app/window_layout.h"
#include "app/window_zoom.h"
#include "app/player_settings.h"
#include "core/cover_search.h"
#include "tests/gui/board_pixels.h"
#include "tests/gui/queen_edge.h"
#include "tests/gui/window_fixture.h"
#include "view/board_canvas.h"
#include "view/queen_picture.h"

namespace {

namespace Z = WindowZoom;

TEST(WindowZoom, KeysStepThroughTheStepsAndStopAtTheEnds) {
  struct Row {
    qreal from, larger, smaller;
  } rows[] = {
      {1.0, 1.1, 0.9},   {0.75, 0.8, 0.75}, {2.0, 2.0, 1.75}, {1.25, 1.5, 1.1},
      {0.86, 0.9, 0.8},  // a zoom fitted to a screen, between two steps
      {1.0004, 1.1, 0.9},  // a zoom read back from a window's size, a hair off a step
  };
  for (const Row& row : rows) {
    EXPECT_DOUBLE_EQ(Z::Larger(row.from), row.larger) << row.from;
    EXPECT_DOUBLE_EQ(Z::Smaller(row.from), row.smaller) << row.from;
  }
  EXPECT_DOUBLE_EQ(Z::Steps.front(), Z::Least);
  EXPECT_DOUBLE_EQ(Z::Steps.back(), Z::Most);
}

TEST(WindowZoom, AResizedWindowShowsTheLargestZoomThatFitsIt) {
  struct Row {
    QSize size;
    qreal zoom;
  } rows[] = {
      {{524, 660}, 1.0},   {{1048, 1320}, 2.0}, {{786, 990}, 1.5},  {{393, 495}, 0.75},
      {{900, 660}, 1.0},   // wider only: the height decides
      {{524, 2000}, 1.0},  // taller only: the width decides
      {{3000, 3000}, 2.0}, {{100, 100}, 0.75},  // held at the ends
  };
  for (const Row& row : rows) {
    const qreal zoom = Z::ZoomForSize(row.size);
    EXPECT_NEAR(zoom, row.zoom, 2e-3) << row.size.width() << " x " << row.size.height();
    if (zoom > Z::Least && zoom < Z::Most) {
      const QSize window = Z::WindowSizeAt(zoom);
      EXPECT_TRUE(window.width() <= row.size.width() && window.height() <= row.size.height());
    }
  }
}

TEST(WindowZoom, TheStartZoomIsTheLargestUpToTheRememberedThatFitsTheScreen) {
  const QMargins titleBar(4, 32, 4, 4);
  struct Row {
    const char* what;
    QSize available;
    qreal remembered;
    qreal expected;  // to within 0.002
  } rows[] = {
      {"1920 x 1080 at 150 %, less a panel", {1280, 720 - 32}, 1.0, (720 - 32 - 36) / 660.0},
      {"a screen 600 pixels high", {1024, 600}, 1.0, (600 - 36) / 660.0},
      {"600 high, no panel, 800 wide", {800, 600}, 1.0, (600 - 36) / 660.0},
      {"a large screen", {3840, 2160 - 40}, 1.0, 1.0},
      {"a large screen, 1.5 remembered", {3840, 2160 - 40}, 1.5, 1.5},
      {"1.5 remembered, room for less", {1920, 1040}, 2.0, (1040 - 36) / 660.0},
      {"a narrow screen", {480, 1000}, 1.0, (480 - 8) / 524.0},
      {"too small for the least zoom", {320, 240}, 1.0, Z::Least},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const qreal zoom = Z::FittingZoom(row.available, titleBar, row.remembered);
    EXPECT_NEAR(zoom, row.expected, 2e-3);
    const QSize framed = Z::WindowSizeAt(zoom).grownBy(titleBar);
    if (zoom > Z::Least) {
      EXPECT_LE(framed.width(), row.available.width());
      EXPECT_LE(framed.height(), row.available.height()) << "the status and progress lines on screen";
    }
  }
}

// The controls that must stand inside the window and apart.
const char* const kControls[] = {"questionLabel", "titleLabel",        "statusLabel",      "boardView",
                                 "resetButton",   "goButton",          "solveModeButton",  "tryModeButton",
                                 "siteLink",      "helpLink",          "queenCountSpinBox", "boardSideLabel",
                                 "boardSideSpinBox", "paceLabel",      "paceBox"};

TEST_F(WindowTest, AtEveryZoomEveryControlIsInsideTheWindowAndNoneOverlaps) {
  for (const qreal zoom : {0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 0.86}) {
    SCOPED_TRACE(zoom);
    window->setZoom(zoom);
    ASSERT_EQ(window->size(), Z::WindowSizeAt(zoom));
    std::vector<std::pair<std::string, QRect>> placed;
    for (const char* name : kControls) {
      QRect r = Control(name)->geometry();
      // The board with its frame.
      if (std::string(name) == "boardView") r = r.marginsAdded(QMargins() + WindowLayout::Zoomed(2, zoom));
      EXPECT_TRUE(window->rect().contains(r)) << name << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
                                              << r.height();
      EXPECT_FALSE(r.isEmpty() && std::string(name) != "statusLabel") << name;
      placed.emplace_back(name, r);
    }
    for (size_t i = 0; i < placed.size(); ++i)
      for (size_t j = i + 1; j < placed.size(); ++j) {
        const QRect both = placed[i].second & placed[j].second;
        // The two mode buttons share their edge, as at zoom 1.
        const bool modeButtons = placed[i].first == "solveModeButton" && placed[j].first == "tryModeButton";
        if (modeButtons)
          EXPECT_LE(both.width(), std::ceil(zoom));
        else
          EXPECT_TRUE(both.isEmpty()) << placed[i].first << " and " << placed[j].first;
      }
    // Places, sizes and fonts are the layout's, multiplied.
    EXPECT_EQ(Control("goButton")->geometry(), WindowLayout::Zoomed(WindowLayout::GoButton, zoom));
    EXPECT_EQ(Control("boardView")->pos(), WindowLayout::Zoomed(WindowLayout::BoardAt, zoom));
    EXPECT_EQ(Control("boardView")->width(), qRound(480 * zoom));
    EXPECT_EQ(Control("goButton")->font().pixelSize(), qRound(19 * zoom));
    EXPECT_EQ(Control("statusLabel")->font().pixelSize(), qRound(16 * zoom));
    EXPECT_EQ(Control("helpLink")->size(), WindowLayout::Zoomed(QSize(65, 40), zoom));
    // The status line's text, drawn, ends inside the window, and under the board's frame.
    const QLabel* status = Control<QLabel>("statusLabel");
    EXPECT_GT(status->y(), Control("boardView")->geometry().bottom() + WindowLayout::Zoomed(2, zoom));
    EXPECT_LE(status->y() + status->fontMetrics().height(), window->height());
  }
}

TEST_F(WindowTest, AtZoomOneAfterZoomingTheWindowIsPixelForPixelAsAtStart) {
  ClickSquares(kFiveQueens);
  // A new zoom draws the whole board afresh, row by row, as a reset does: a
  // rising line's first pixel, left on the square below by the click, is
  // drawn over by that square.
  Control<BoardView>("boardView")->repaintBoard();
  const QImage before = window->grab().toImage();
  ASSERT_EQ(before.size(), QSize(524, 660));
  for (const qreal zoom : {1.5, 0.75, 2.0, 1.0}) window->setZoom(zoom);
  const QImage after = window->grab().toImage();
  ASSERT_EQ(after.size(), before.size());
  int differing = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) differing += before.pixel(x, y) != after.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

class ZoomKeysTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
};

TEST_F(ZoomKeysTest, CtrlPlusMinusAndZeroChangeTheZoomRememberItAndLeaveTheFocus) {
  Control("boardSideSpinBox")->setFocus(Qt::TabFocusReason);
  struct Row {
    QKeySequence keys;
    qreal zoom;
  } rows[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1.1},   {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1.25},
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1.5},   {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1.25},
      {QKeySequence(Qt::CTRL | Qt::Key_0), 1.0},      {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.9},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.8},  {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.75},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0.75}, {QKeySequence(Qt::CTRL | Qt::Key_0), 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys.toString().toStdString() + " to " + std::to_string(row.zoom));
    QTest::keySequence(QApplication::focusWidget(), row.keys);
    EXPECT_DOUBLE_EQ(window->zoom(), row.zoom);
    EXPECT_EQ(window->size(), Z::WindowSizeAt(row.zoom));
    EXPECT_DOUBLE_EQ(PlayerSettings::zoom(), row.zoom);
    EXPECT_EQ(QApplication::focusWidget(), Control("boardSideSpinBox")) << "the focus stays";
  }
  EXPECT_EQ(Control<QSpinBox>("boardSideSpinBox")->value(), 8) << "the zoom keys are not the box's";
  // The numeric keypad's keys too.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_DOUBLE_EQ(window->zoom(), 1.1);
}

TEST_F(WindowTest, ResizingTheWindowZoomsItKeepingItsAspect) {
  struct Row {
    QSize resizedTo;
    qreal zoom;  // to within 0.002
  } rows[] = {
      {{786, 990}, 1.5},
      {{900, 700}, 700 / 660.0},  // wider than the aspect: the height decides
      {{600, 1000}, 600 / 524.0},
      {{300, 300}, 0.75},  // held at the least
      {{524, 660}, 1.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.resizedTo.width());
    window->resize(row.resizedTo);
    // Drawn at the zoom at once; once the resizing stops, the zoom's own size.
    QTRY_VERIFY(std::abs(window->zoom() - row.zoom) < 2e-3);
    QTRY_COMPARE(window->size(), Z::WindowSizeAt(window->zoom()));
    EXPECT_NEAR(PlayerSettings::zoom(), row.zoom, 2e-3);
    EXPECT_EQ(Control("boardView")->width(), qRound(480 * window->zoom()));
  }
}

TEST_F(WindowTest, AtZoomOneAndAHalfAClickHitsTheSquareUnderIt) {
  window->setZoom(1.5);
  ASSERT_EQ(Control("boardView")->size(), QSize(720, 720));
  struct Row {
    QPoint pixel;  // on the board
    Pos square;
  } rows[] = {{{0, 0}, {1, 1}},     {{89, 89}, {1, 1}},   {{90, 89}, {2, 1}},
              {{89, 90}, {1, 2}},   {{719, 719}, {8, 8}}, {{719, 0}, {8, 1}},
              {{315, 495}, {4, 6}}, {{630, 629}, {8, 7}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(ToString({row.square}));
    Click("resetButton");
    ClickBoard(row.pixel.x(), row.pixel.y());
    EXPECT_EQ(board().queenCount(), 1);
    EXPECT_TRUE(HasQueen(row.square.col, row.square.row)) << Picture();
  }
  // The five-queen covering, square by square at their middles.
  Click("resetButton");
  for (Pos q : kFiveQueens) ClickBoard((q.col - 1) * 90 + 45, (q.row - 1) * 90 + 45);
  EXPECT_EQ(Status(), "all fields covered");
}

TEST_F(ZoomKeysTest, TheKeyboardPlaysAtAZoomAndItsCursorFramesTheSquare) {
  QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
  QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
  ASSERT_DOUBLE_EQ(window->zoom(), 1.25);
  auto* view = Control<BoardView>("boardView");
  view->setFocus(Qt::TabFocusReason);
  for (const char* key : {"Right", "Right", "Down", "Space"}) QTest::keySequence(view, QKeySequence::fromString(QString::fromLatin1(key)));
  EXPECT_TRUE(HasQueen(3, 2)) << Picture();
  // The cursor is drawn inside c7's square, 75 pixels each way, and over nothing else.
  const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage buffer = view->backBuffer().convertToFormat(QImage::Format_RGB32);
  const QRect square(150, 75, 75, 75);
  int changed = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != buffer.pixel(x, y)) {
        ASSERT_TRUE(square.contains(x, y)) << x << "," << y;
        ++changed;
      }
  EXPECT_GT(changed, 4 * 60);
}

// The width of the arrow drawn in area: the columns holding pixels much
// darker than the area's lightest.
int ArrowWidthIn(const QImage& shot, const QRect& area) {
  int lightest = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) lightest = std::max(lightest, qGray(shot.pixel(x, y)));
  int left = area.right() + 1, right = area.left() - 1;
  for (int y = area.top() + 2; y < area.bottom() - 1; ++y)
    for (int x = area.left() + 2; x < area.right() - 1; ++x)
      if (qGray(shot.pixel(x, y)) < lightest - 120) left = std::min(left, x), right = std::max(right, x);
  return right - left + 1;
}

// The spin boxes' and the pace list's arrows, with their buttons, grow with
// the window's zoom as they would under QT_SCALE_FACTOR.
TEST_F(WindowTest, TheArrowsGrowWithTheZoom) {
  const auto arrows = [this] {
    const QImage shot = window->grab().toImage();
    QWidget* spin = Control("queenCountSpinBox");
    const int width = Spinner()->arrowWidth();
    const QRect up(spin->geometry().right() + 1 - width, spin->geometry().top(), width, spin->height() / 2);
    QWidget* pace = Control("paceBox");
    const QRect list(pace->geometry().right() - pace->height() + 1, pace->geometry().top(), pace->height(), pace->height());
    return std::pair<int, int>(ArrowWidthIn(shot, up), ArrowWidthIn(shot, list));
  };
  const auto [spinAt1, listAt1] = arrows();
  ASSERT_GT(spinAt1, 3);
  ASSERT_GT(listAt1, 3);
  window->setZoom(1.5);
  EXPECT_EQ(Spinner()->arrowWidth(), 24);
  const auto [spinAt15, listAt15] = arrows();
  EXPECT_NEAR(spinAt15, 1.5 * spinAt1, 0.2 * spinAt1 + 1) << spinAt1 << " at zoom 1";
  EXPECT_NEAR(listAt15, 1.5 * listAt1, 0.2 * listAt1 + 1) << listAt1 << " at zoom 1";
  // Still the spin box's own arrows: a click on the up arrow counts up.
  const int before = Spinner()->value();
  ClickSpinnerArrow(Qt::UpArrow);
  EXPECT_EQ(Spinner()->value(), before + 1);
}

// Cover lines grow with the zoom and the pixel ratio alike: a device pixel
// up to about 1.75 device pixels a board pixel, then as many as the scale
// rounds to; the same width in every square, the diagonals' too.
TEST(BoardCanvas, CoverLinesAreOneWidthThatGrowsWithTheScale) {
  const struct Row {
    qreal ratio, zoom;
    int width;
  } rows[] = {{1, 0.75, 1}, {1, 1, 1}, {1, 1.25, 1}, {1, 1.5, 1}, {1, 1.75, 2}, {2, 1, 2},
              {1.5, 1.5, 2}, {1, 2, 2}, {2, 1.5, 3}, {2, 2, 4}};
  for (const Row& row : rows) {
    for (const int side : {8, 18, 23}) {
      SCOPED_TRACE(std::to_string(side) + " at ratio " + std::to_string(row.ratio) + ", zoom " + std::to_string(row.zoom));
      Board board(side);
      board.placeQueen(board.squareAt(0, 0));
      BoardCanvas canvas(QImage(), row.ratio, side, row.zoom);
      canvas.paintBoard(board);
      const QImage& image = canvas.image();
      // Down each column of the queen's row, past the queen's square: the grey run's length.
      std::vector<int> widths;
      for (int column = 1; column < side; ++column) {
        const QRect logical = canvas.squareRect(board.squareAt(column, 0));
        const int x = static_cast<int>((logical.left() + logical.width() / 3) * row.ratio);
        int grey = 0;
        for (int y = 0; y < static_cast<int>(logical.bottom() * row.ratio); ++y) grey += Pixel(image, x, y) == kGrey;
        widths.push_back(grey);
      }
      for (std::size_t i = 0; i < widths.size(); ++i) ASSERT_EQ(widths[i], row.width) << "column " << i + 1;
      // The falling diagonal: the same width across in every device row of the square below right.
      const QRect diagonal = canvas.squareRect(board.squareAt(1, 1));
      const int top = static_cast<int>(diagonal.top() * row.ratio) + row.width, bottom = static_cast<int>((diagonal.bottom() + 1) * row.ratio) - row.width;
      for (int y = top; y < bottom; ++y) {
        int grey = 0;
        for (int x = static_cast<int>(diagonal.left() * row.ratio); x < static_cast<int>((diagonal.right() + 1) * row.ratio); ++x)
          grey += Pixel(image, x, y) == kGrey;
        ASSERT_GE(grey, row.width) << "row " << y;
        ASSERT_LE(grey, 2 * row.width) << "row " << y;
      }
    }
  }
}

// Every pixel of a board at a zoom is one of its four colours, squares meet
// on whole pixels, and a queen's lines run through unbroken.
TEST(BoardCanvas, AtEveryZoomTheBoardIsDrawnOnWholePixels) {
  const QImage picture(QStringLiteral(":/pictures/queen.png")), large(QStringLiteral(":/pictures/queen@2x.png"));
  for (const int side : {5, 8, 26}) {
    Board b(side);
    b.placeQueen(b.squareAt(0, 0));
    for (const qreal zoom : {0.75, 0.9, 1.1, 1.5, 2.0}) {
      SCOPED_TRACE(std::to_string(side) + " at " + std::to_string(zoom));
      const int squareSize = BoardCanvas::squareSizeFor(side);
      BoardCanvas canvas(QueenSprite(picture, large, zoom, BoardCanvas::queenSizeFor(squareSize)), 1.0, side, zoom);
      canvas.paintBoard(b);
      const QImage& image = canvas.image();
      ASSERT_EQ(image.width(), static_cast<int>(BoardCanvas::boardSizeFor(side) * zoom + 1e-6));
      EXPECT_EQ(canvas.boardSize(), qRound(BoardCanvas::boardSizeFor(side) * zoom));
      int black = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb c = Pixel(image, x, y);
          ASSERT_TRUE(IsBoardColourOrQueenEdge(c)) << x << "," << y;
          black += c == kBlack;
        }
      EXPECT_GT(black, 0) << "the queen";
      // The queen's row line: one grey run from its square's edge to the board's.
      const QRect first = canvas.squareRect(b.squareAt(0, 0)), second = canvas.squareRect(b.squareAt(1, 0));
      const int lineY = second.top() + static_cast<int>((squareSize / 2) * zoom + 1e-6);
      for (int x = second.left(); x < image.width(); ++x) ASSERT_EQ(Pixel(image, x, lineY), kGrey) << x;
      // The falling diagonal: grey in every row of the square below right.
      const QRect diagonal = canvas.squareRect(b.squareAt(1, 1));
      for (int y = diagonal.top(); y <= diagonal.bottom(); ++y) {
        bool grey = false;
        for (int x = diagonal.left(); x <= diagonal.right(); ++x) grey |= Pixel(image, x, y) == kGrey;
        ASSERT_TRUE(grey) << y;
      }
      // The squares meet: each point of the board is in the square it reports.
      for (int i = 0; i < image.width(); i += 7) {
        const auto square = canvas.squareAt(QPointF(i + 0.5, first.center().y()));
        ASSERT_TRUE(square.has_value()) << i;
        EXPECT_TRUE(canvas.squareRect(*square).contains(i, first.center().y())) << i;
      }
      // Beyond the board's last pixel, as far as a click on its frame or
      // past it can land, there is no square.
      for (const qreal beyond : {0.0, 1.0, 30.0, 500.0}) {
        const qreal out = image.width() + beyond;
        EXPECT_FALSE(canvas.squareAt(QPointF(out, 1)).has_value()) << "right of the board by " << beyond;
        EXPECT_FALSE(canvas.squareAt(QPointF(1, out)).has_value()) << "below the board by " << beyond;
      }
    }
  }
}

// A search's squares drawn as they change, and the same squares drawn
// whole each time, give the same picture at every zoom: redrawing only the
// lines that changed loses no pixel, not even a rising line's first one on
// the square below.
TEST(BoardCanvas, DrawingOnlyWhatChangedGivesTheSamePictureAsDrawingSquaresWhole) {
  struct BothCanvases : SquarePainter {
    BoardCanvas* changed;
    BoardCanvas* whole;
    const Board* board;
    void paintSquare(Square square) override {
      changed->paintSquare(*board, square);
      whole->paintSquareFully(*board, square);
    }
  };
  const QImage picture(QStringLiteral(":/pictures/queen.png")), large(QStringLiteral(":/pictures/queen@2x.png"));
  // 26 x 26 has the plain queen, at 2x and zoom 2 the detailed one again.
  for (const int side : {5, 8, 11, 26}) {
    for (const qreal ratio : {1.0, 2.0})
    for (const qreal zoom : {0.75, 0.9, 1.0, 1.5, 2.0}) {
      SCOPED_TRACE(std::to_string(side) + " at " + std::to_string(zoom) + " and " + std::to_string(ratio));
      Board board(side);
      const QImage sprite =
          QueenSprite(picture, large, ratio * zoom, BoardCanvas::queenSizeFor(BoardCanvas::squareSizeFor(side)));
      BoardCanvas changed(sprite, ratio, side, zoom), whole(sprite, ratio, side, zoom);
      changed.paintBoard(board);
      whole.paintBoard(board);
      BothCanvases both;
      both.changed = &changed;
      both.whole = &whole;
      both.board = &board;
      board.setPainter(&both);
      CoverSearch search(board);
      search.restart(side == 5 ? 3 : 5);
      int slices = 0;
      while (search.state() != CoverSearch::State::Exhausted && slices < 12) {
        search.runSlice();
        ++slices;
        ASSERT_EQ(changed.image(), whole.image()) << "after slice " << slices;
      }
      EXPECT_GE(slices, 5);
      board.setPainter(nullptr);
    }
  }
}

}  // namespace
