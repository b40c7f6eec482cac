// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window: layout, try mode with the mouse, modes, spinner, reset, links.
#include <QFile>
#include <QStyle>
#include <QUrl>
#include <cmath>

#include "app/picture_link.h"
#include "app/window_placement.h"
#include "tests/gui/url_catcher.h"
#include "tests/gui/window_fixture.h"
#include "view/queen_picture.h"

namespace {

const std::string kEmpty = BoardPicture(Board{});

TEST_F(WindowTest, StartsInTryModeWithAnEmptyBoardAndTheWelcome) {
  EXPECT_EQ(window->windowTitle(), "queens puzzle");
  EXPECT_EQ(window->size(), QSize(524, 660));
  // Resizable, from three quarters of its size to twice it.
  EXPECT_EQ(window->minimumSize(), QSize(393, 495));
  EXPECT_EQ(window->maximumSize(), QSize(1048, 1320));
  EXPECT_EQ(window->zoom(), 1.0);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(Control<QLabel>("questionLabel")->text(), "how many queens are needed to cover a chessboard?");
  EXPECT_EQ(Status(), "welcome at the queens puzzle");
  EXPECT_TRUE(window->isTryMode());
  EXPECT_TRUE(Control<QToolButton>("tryModeButton")->isChecked());
  EXPECT_FALSE(Control<QToolButton>("solveModeButton")->isChecked());
  EXPECT_FALSE(Control("goButton")->isEnabled());
  EXPECT_EQ(Spinner()->value(), 1);
  EXPECT_EQ(Spinner()->text(), "1");
  EXPECT_EQ(window->search().maxQueens(), 1);
  EXPECT_EQ(SearchState(), CoverSearch::State::Fresh);
  EXPECT_EQ(Picture(), kEmpty);
}

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
  struct Row {
    const char* name;
    QRect geometry;  // an empty size: sized to its caption, only the place is checked
  } rows[] = {
      {"questionLabel", {24, 16, 0, 0}},          {"boardView", {24, 128, 480, 480}}, {"tryModeButton", {280, 80, 73, 33}},
      {"statusLabel", {24, 624, 0, 0}},       {"solveModeButton", {216, 80, 65, 33}},    {"titleLabel", {384, 88, 0, 0}},
      {"siteLink", {432, 8, 79, 19}},     {"helpLink", {432, 32, 65, 40}},   {"goButton", {120, 80, 75, 33}},
      {"resetButton", {24, 80, 75, 33}},      {"queenCountSpinBox", {448, 80, 57, 30}},
      {"boardSideLabel", {24, 48, 0, 0}},     {"boardSideSpinBox", {120, 42, 104, 30}},
  };
  for (const Row& row : rows) {
    const QWidget* w = Control(row.name);
    if (w == nullptr) continue;
    if (row.geometry.isEmpty())
      EXPECT_EQ(w->pos(), row.geometry.topLeft()) << row.name;
    else
      EXPECT_EQ(w->geometry(), row.geometry) << row.name;
  }
}

TEST_F(WindowTest, FontsAndCaptionColours) {
  struct Row {
    const char* name;
    int pixels;
    bool bold;
    QColor color;
  } rows[] = {
      {"goButton", 19, true, QColor(0, 0, 128)}, {"resetButton", 19, true, QColor(255, 0, 0)},
      {"tryModeButton", 19, true, Qt::black},        {"solveModeButton", 19, true, Qt::black},
      {"queenCountSpinBox", 19, true, Qt::black}, {"questionLabel", 16, false, Qt::black},
      {"statusLabel", 16, false, Qt::black},     {"titleLabel", 16, false, Qt::black},
      {"boardSideSpinBox", 19, true, Qt::black}, {"boardSideLabel", 16, false, Qt::black},
  };
  for (const Row& row : rows) {
    const QWidget* w = Control(row.name);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(w->font().pixelSize(), row.pixels);
    EXPECT_EQ(w->font().bold(), row.bold);
    EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans") << "Arial's metric twin";
    const auto role = qobject_cast<const QLabel*>(w)       ? QPalette::WindowText
                      : qobject_cast<const QSpinBox*>(w) ? QPalette::Text
                                                         : QPalette::ButtonText;
    EXPECT_EQ(w->palette().color(QPalette::Active, role), row.color);
  }
  EXPECT_EQ(Control<QLabel>("titleLabel")->text(), "Queens");
}

TEST_F(WindowTest, ClicksAtTheBoardsEdgesFindTheirSquares) {
  struct Row {
    QPoint pixel;
    Pos square;
  } rows[] = {{{0, 0}, {1, 1}}, {{479, 479}, {8, 8}}, {{59, 60}, {1, 2}}, {{60, 59}, {2, 1}}, {{479, 0}, {8, 1}}};
  for (const Row& row : rows) {
    Click("resetButton");
    ClickBoard(row.pixel.x(), row.pixel.y());
    SCOPED_TRACE(ToString({row.square}));
    EXPECT_EQ(board().queenCount(), 1);
    EXPECT_TRUE(HasQueen(row.square.col, row.square.row)) << Picture();
  }
}

TEST_F(WindowTest, ClicksOnTheBoardPutQueensDownTakeThemUpOrAreRefused) {
  struct Row {
    const char* what;
    bool solveMode;
    std::vector<Pos> clicks;
    std::vector<Pos> queens;  // on the board afterwards
    const char* status;
  } rows[] = {
      {"a covered square is refused and nothing changes", false, {{1, 1}, {5, 5}}, {{1, 1}}, "field already covered"},
      {"five queens cover the board", false, kFiveQueens, kFiveQueens, "all fields covered"},
      {"taking one up opens it", false, {{1, 1}, {3, 2}, {5, 3}, {2, 4}, {4, 5}, {3, 2}},
       {{1, 1}, {5, 3}, {2, 4}, {4, 5}}, ""},
      {"solve mode ignores the board", true, {{4, 4}}, {}, "click GO to solve"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    if (row.solveMode) Click("solveModeButton");
    ClickSquares(row.clicks);
    Board expected;
    PlaceAll(expected, row.queens);
    EXPECT_EQ(Picture(), BoardPicture(expected));
    EXPECT_EQ(board().queenCount(), static_cast<int>(row.queens.size()));
    EXPECT_EQ(board().isCovered(), expected.isCovered());
    EXPECT_EQ(Status(), row.status);
  }
}

TEST_F(WindowTest, OnlyAPlainLeftPressPlaysAQueen) {
  struct Row {
    const char* what;
    Qt::MouseButton button;
    Qt::KeyboardModifiers mods;
  } rows[] = {
      {"shift", Qt::LeftButton, Qt::ShiftModifier}, {"ctrl", Qt::LeftButton, Qt::ControlModifier},
      {"alt", Qt::LeftButton, Qt::AltModifier},     {"right", Qt::RightButton, {}},
      {"middle", Qt::MiddleButton, {}},
  };
  for (const Row& row : rows) {
    ClickBoard(100, 100, row.button, row.mods);
    EXPECT_EQ(Picture(), kEmpty) << row.what;
    EXPECT_EQ(Status(), "welcome at the queens puzzle") << row.what;
  }
}

TEST_F(WindowTest, TheSecondPressOfADoubleClickIsIgnored) {
  QTest::mouseDClick(window.get(), Qt::LeftButton, {}, OnWindow(100, 100));
  EXPECT_TRUE(HasQueen(2, 2)) << "the first press puts the queen down, the second does not take it up";
  QTest::mouseDClick(window.get(), Qt::LeftButton, {}, OnWindow(100, 100));
  EXPECT_FALSE(HasQueen(2, 2)) << Picture();
  EXPECT_EQ(board().queenCount(), 0);
}

TEST_F(WindowTest, ModeButtonsSwitchModeMessageGoAndCaptionColours) {
  auto* tryButton = Control<QToolButton>("tryModeButton");
  auto* solveButton = Control<QToolButton>("solveModeButton");
  const QColor silver(192, 192, 192), black(Qt::black);
  auto caption = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::ButtonText); };

  ClickSquare(1, 1);
  Click("solveModeButton");
  EXPECT_TRUE(solveButton->isChecked());
  EXPECT_FALSE(tryButton->isChecked());
  EXPECT_FALSE(window->isTryMode());
  EXPECT_TRUE(Control("goButton")->isEnabled());
  EXPECT_EQ(Status(), "click GO to solve");
  EXPECT_EQ(caption(solveButton), black);
  EXPECT_EQ(caption(tryButton), silver);
  EXPECT_EQ(board().queenCount(), 1) << "switching mode leaves the board";

  ClickSquare(8, 8);  // ignored in solve mode, and leaves the status line
  Click("solveModeButton");  // already down: stays down, says its message again
  EXPECT_TRUE(solveButton->isChecked());
  EXPECT_EQ(Status(), "click GO to solve");

  Click("tryModeButton");
  EXPECT_TRUE(tryButton->isChecked());
  EXPECT_FALSE(solveButton->isChecked());
  EXPECT_FALSE(Control("goButton")->isEnabled());
  EXPECT_EQ(Status(), "solve puzzle by yourself");
  EXPECT_EQ(caption(tryButton), black);
  EXPECT_EQ(caption(solveButton), silver);

  ClickSquare(3, 2);
  Click("tryModeButton");
  EXPECT_TRUE(tryButton->isChecked());
  EXPECT_EQ(Status(), "solve puzzle by yourself");
}

TEST_F(WindowTest, AFirstClickOnTheButtonAlreadyDownGreysTheOthersCaption) {
  auto caption = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::ButtonText); };
  EXPECT_EQ(caption(Control("solveModeButton")), QColor(Qt::black)) << "both black at first";
  Click("tryModeButton");
  EXPECT_EQ(caption(Control("tryModeButton")), QColor(Qt::black));
  EXPECT_EQ(caption(Control("solveModeButton")), QColor(192, 192, 192));
  EXPECT_EQ(Status(), "solve puzzle by yourself");
}

TEST_F(WindowTest, SpinnerStopsAtOneAndEight) {
  QueenCountSpinBox* spinner = Spinner();
  ClickSpinnerArrow(Qt::DownArrow);
  EXPECT_EQ(spinner->text(), "1");
  for (int i = 0; i < 10; ++i) ClickSpinnerArrow(Qt::UpArrow);
  EXPECT_EQ(spinner->text(), "8");
  for (int i = 0; i < 3; ++i) ClickSpinnerArrow(Qt::DownArrow);
  EXPECT_EQ(spinner->text(), "5");
  // After a click it has the focus, and the arrow keys step it.
  EXPECT_TRUE(spinner->hasFocus());
  QTest::keyClick(spinner, Qt::Key_Up);
  EXPECT_EQ(spinner->text(), "6");
  for (int i = 0; i < 9; ++i) QTest::keyClick(spinner, Qt::Key_Down);
  EXPECT_EQ(spinner->text(), "1");
  EXPECT_EQ(window->search().maxQueens(), 1) << "only a reset reads the spinner";
}

TEST_F(WindowTest, ResetEmptiesTheBoardBlanksTheLineAndReadsTheSpinner) {
  Click("solveModeButton");
  Click("tryModeButton");
  ClickSquares(kFiveQueens);
  SetSpinner(6);
  Click("resetButton");
  EXPECT_EQ(Picture(), kEmpty);
  EXPECT_EQ(board().queenCount(), 0);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(window->search().maxQueens(), 6);
  EXPECT_TRUE(window->isTryMode()) << "reset keeps the mode";
  ClickSquare(2, 2);
  EXPECT_TRUE(HasQueen(2, 2));
}

TEST_F(WindowTest, PicturesOpenTheHelpPageAndTheSite) {
  UrlCatcher catcher;
  Click("helpLink");
  Click("siteLink");
  ASSERT_EQ(catcher.urls.size(), 2u);
  const QUrl help(catcher.urls[0]);
  if (QStringLiteral(QUEENS_HELP_URL).isEmpty()) {
    // A page on this machine, there offline: the program's own help page.
    ASSERT_TRUE(help.isLocalFile()) << catcher.urls[0].toStdString();
    QFile page(help.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << catcher.urls[0].toStdString();
    EXPECT_TRUE(page.readAll().contains("<h1>Queens</h1>"));
  } else {
    EXPECT_EQ(help, QUrl(QStringLiteral(QUEENS_HELP_URL))) << "the packager's web page";
  }
  const QUrl site(catcher.urls[1]);
  if (QStringLiteral(QUEENS_SITE_URL).isEmpty()) {
    // No web site named: the About section of the program's own help page.
    ASSERT_TRUE(site.isLocalFile()) << catcher.urls[1].toStdString();
    EXPECT_EQ(site.fragment(), "about");
    QFile page(site.toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << catcher.urls[1].toStdString();
    EXPECT_TRUE(page.readAll().contains("id=\"about\""));
  } else {
    EXPECT_EQ(site, QUrl(QStringLiteral(QUEENS_SITE_URL))) << "the packager's web site";
  }
  EXPECT_EQ(Control("helpLink")->toolTip(), "on line help");
  EXPECT_EQ(Control("siteLink")->toolTip(), "visit wbsite");
  EXPECT_EQ(Control("helpLink")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Control("helpLink")->toolTipDuration(), 2500);
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

// Mean difference of two pictures of one size, over colour and transparency.
double Difference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  return sum / (x.width() * x.height());
}

TEST_F(WindowTest, PicturesAreDrawnForEveryPixelRatioAndStayTransparent) {
  for (const char* name : {"helpLink", "siteLink"}) {
    SCOPED_TRACE(name);
    const auto* link = Control<PictureLink>(name);
    const QString path = QStringLiteral(":/pictures/%1.png").arg(QString::fromLatin1(name).chopped(4));
    const QImage normal = TransparentByBottomLeft(QImage(path));
    const QImage large = TransparentByBottomLeft(QImage(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))));
    ASSERT_EQ(large.size(), 2 * normal.size());
    ASSERT_EQ(link->size(), normal.size());
    // At 1 and 2 the drawn pictures themselves, pixel for pixel.
    EXPECT_EQ(link->pictureAt(1.0).toImage().convertToFormat(QImage::Format_ARGB32), normal);
    const QPixmap two = link->pictureAt(2.0);
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(two.toImage().convertToFormat(QImage::Format_ARGB32), large);
    // At 1.5 drawn afresh at that size, not the small one blown up.
    const QPixmap between = link->pictureAt(1.5);
    EXPECT_EQ(between.devicePixelRatio(), 1.5);
    const QImage drawn = between.toImage();
    EXPECT_NEAR(drawn.width(), 1.5 * normal.width(), 1.0);
    EXPECT_NEAR(drawn.height(), 1.5 * normal.height(), 1.0);
    const QImage fromLarge = large.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage fromNormal = normal.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (QLatin1String(name) == QLatin1String("helpLink")) {
      EXPECT_LT(Difference(drawn, fromLarge), Difference(drawn, fromNormal));
    } else {
      // The badge's words keep clear of its rounded ends.
      int white = 0;
      for (int y = 0; y < drawn.height(); ++y)
        for (int x : {0, 1, 2, 3, 4, 5, drawn.width() - 6, drawn.width() - 5, drawn.width() - 4, drawn.width() - 3,
                      drawn.width() - 2, drawn.width() - 1})
          white += qGray(drawn.pixel(x, y)) > 160 && qAlpha(drawn.pixel(x, y)) > 128;
      EXPECT_EQ(white, 0) << "words at the badge's ends";
      EXPECT_GT(Difference(drawn, fromNormal), 0);
    }
    for (const QImage& image : {normal, large, drawn})
      EXPECT_EQ(qAlpha(image.pixel(0, image.height() - 1)), 0) << "bottom left, " << image.width() << " wide";
  }
}

TEST(WindowPlacement, KeepsTheDesignedPlaceUnlessTheScreenIsTooSmall) {
  struct Row {
    QRect frame, available;
    QPoint expected;
  } rows[] = {
      {{914, 120, 530, 690}, {0, 0, 1600, 1000}, {914, 120}},   // fits as designed
      {{914, 120, 530, 690}, {0, 0, 1280, 720}, {750, 30}},     // moved just enough
      {{914, 120, 530, 690}, {0, 30, 1366, 738}, {836, 78}},    // below a top panel
      {{914, 120, 530, 690}, {0, 0, 400, 500}, {0, 0}},         // larger than the screen: its top-left shows
      {{914, 120, 530, 690}, {1920, 0, 1920, 1080}, {1920, 120}},
  };
  for (const Row& row : rows) EXPECT_EQ(PlaceOnScreen(row.frame, row.available), row.expected) << row.available.width();
}

}  // namespace

