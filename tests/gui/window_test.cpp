// The window: layout, try mode with the mouse, modes, spinner, reset, links.
#include <QDesktopServices>
#include <QFile>
#include <QStyle>
#include <QUrl>
#include <cmath>

#include "app/picture_link.h"
#include "app/window_placement.h"
#include "tests/gui/window_fixture.h"
#include "view/queen_picture.h"

namespace {

const std::string kEmpty = BoardPicture([] { Puzzle p; p.ClearBoard(1); return p; }());

TEST_F(WindowTest, StartsInTryModeWithAnEmptyBoardAndTheWelcome) {
  EXPECT_EQ(window->windowTitle(), "queens puzzle");
  EXPECT_EQ(window->size(), QSize(524, 660));
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(Control<QLabel>("Label1")->text(), "how many queens are needed to cover a chessboard?");
  EXPECT_EQ(Status(), "welcome at the queens puzzle");
  EXPECT_TRUE(window->tryMode());
  EXPECT_TRUE(Control<QToolButton>("tryBtn")->isChecked());
  EXPECT_FALSE(Control<QToolButton>("solveBtn")->isChecked());
  EXPECT_FALSE(Control("GoBtn")->isEnabled());
  EXPECT_EQ(Control<QLabel>("StaticText1")->text(), "1");
  EXPECT_EQ(puzzle().targetQueens(), 1);
  EXPECT_EQ(puzzle().searchState, stFresh);
  EXPECT_EQ(Board(), kEmpty);
}

TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem) {
  struct Row {
    const char* name;
    QRect geometry;  // an empty size: sized to its caption, only the place is checked
  } rows[] = {
      {"Label1", {24, 16, 0, 0}},          {"PaintBox1", {24, 128, 480, 480}}, {"tryBtn", {280, 80, 73, 33}},
      {"msglabel", {24, 624, 0, 0}},       {"solveBtn", {216, 80, 65, 33}},    {"Label3", {384, 88, 0, 0}},
      {"siteImage", {432, 8, 79, 19}},     {"helpImage", {432, 32, 65, 40}},   {"GoBtn", {120, 80, 75, 33}},
      {"clearBtn", {24, 80, 75, 33}},      {"UpDown1", {489, 80, 16, 30}},     {"StaticText1", {448, 80, 41, 30}},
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
      {"GoBtn", 19, true, QColor(0, 0, 128)}, {"clearBtn", 19, true, QColor(255, 0, 0)},
      {"tryBtn", 19, true, Qt::black},        {"solveBtn", 19, true, Qt::black},
      {"StaticText1", 19, true, Qt::black},   {"Label1", 16, false, Qt::black},
      {"msglabel", 16, false, Qt::black},     {"Label3", 16, false, Qt::black},
  };
  for (const Row& row : rows) {
    const QWidget* w = Control(row.name);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(w->font().pixelSize(), row.pixels);
    EXPECT_EQ(w->font().bold(), row.bold);
    EXPECT_EQ(QFontInfo(w->font()).family(), "Liberation Sans") << "Arial's metric twin";
    const auto role = qobject_cast<const QLabel*>(w) ? QPalette::WindowText : QPalette::ButtonText;
    EXPECT_EQ(w->palette().color(QPalette::Active, role), row.color);
  }
  EXPECT_EQ(Control<QLabel>("Label3")->text(), "Queens");
}

TEST_F(WindowTest, OnlyGoAndResetAreTabStopsInThatOrder) {
  for (const char* name : {"tryBtn", "solveBtn", "UpDown1", "StaticText1", "PaintBox1", "siteImage", "helpImage"})
    EXPECT_FALSE(Control(name)->focusPolicy() & Qt::TabFocus) << name;
  Click("solveBtn");  // GO takes focus only when enabled
  QWidget* go = Control("GoBtn");
  go->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(go->hasFocus());
  QTest::keyClick(window.get(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Control("clearBtn"));
  QTest::keyClick(window.get(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), go);
}

TEST_F(WindowTest, ClicksAtTheBoardsEdgesFindTheirSquares) {
  struct Row {
    QPoint pixel;
    CellPos square;
  } rows[] = {{{0, 0}, {1, 1}}, {{479, 479}, {8, 8}}, {{59, 60}, {1, 2}}, {{60, 59}, {2, 1}}, {{479, 0}, {8, 1}}};
  for (const Row& row : rows) {
    Click("clearBtn");
    ClickBoard(row.pixel.x(), row.pixel.y());
    SCOPED_TRACE(ToString({row.square}));
    EXPECT_EQ(puzzle().queenCount(), 1);
    EXPECT_EQ(puzzle().cell(row.square.col, row.square.row).hasQueen, 1) << Board();
  }
}

TEST_F(WindowTest, ACoveredSquareIsRefusedAndNothingChanges) {
  ClickSquare(1, 1);
  const std::string before = Board();
  ClickSquare(5, 5);  // on the queen's diagonal
  EXPECT_EQ(Status(), "field already covered");
  EXPECT_EQ(Board(), before);
  EXPECT_EQ(puzzle().queenCount(), 1);
}

TEST_F(WindowTest, FiveQueensCoverTheBoardAndTakingOneUpOpensIt) {
  ClickSquares(kFiveQueens);
  EXPECT_EQ(Status(), "all fields covered");
  EXPECT_TRUE(puzzle().BoardCovered());
  ClickSquare(3, 2);  // a queen: taken up
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(puzzle().cell(3, 2).hasQueen, 0);
  EXPECT_EQ(puzzle().queenCount(), 4);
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
    EXPECT_EQ(Board(), kEmpty) << row.what;
    EXPECT_EQ(Status(), "welcome at the queens puzzle") << row.what;
  }
}

TEST_F(WindowTest, TheSecondPressOfADoubleClickIsIgnored) {
  QTest::mouseDClick(window.get(), Qt::LeftButton, {}, OnWindow(100, 100));
  EXPECT_EQ(puzzle().cell(2, 2).hasQueen, 1) << "the first press puts the queen down, the second does not take it up";
  QTest::mouseDClick(window.get(), Qt::LeftButton, {}, OnWindow(100, 100));
  EXPECT_EQ(puzzle().cell(2, 2).hasQueen, 0) << Board();
  EXPECT_EQ(puzzle().queenCount(), 0);
}

TEST_F(WindowTest, BoardClicksDoNothingInSolveMode) {
  Click("solveBtn");
  ClickSquare(4, 4);
  EXPECT_EQ(Board(), kEmpty);
  EXPECT_EQ(Status(), "click GO to solve");
}

TEST_F(WindowTest, ModeButtonsSwitchModeMessageGoAndCaptionColours) {
  auto* tryBtn = Control<QToolButton>("tryBtn");
  auto* solveBtn = Control<QToolButton>("solveBtn");
  const QColor silver(192, 192, 192), black(Qt::black);
  auto caption = [](QWidget* w) { return w->palette().color(QPalette::Active, QPalette::ButtonText); };

  ClickSquare(1, 1);
  Click("solveBtn");
  EXPECT_TRUE(solveBtn->isChecked());
  EXPECT_FALSE(tryBtn->isChecked());
  EXPECT_FALSE(window->tryMode());
  EXPECT_TRUE(Control("GoBtn")->isEnabled());
  EXPECT_EQ(Status(), "click GO to solve");
  EXPECT_EQ(caption(solveBtn), black);
  EXPECT_EQ(caption(tryBtn), silver);
  EXPECT_EQ(puzzle().queenCount(), 1) << "switching mode leaves the board";

  ClickSquare(8, 8);  // ignored in solve mode, and leaves the status line
  Click("solveBtn");  // already down: stays down, says its message again
  EXPECT_TRUE(solveBtn->isChecked());
  EXPECT_EQ(Status(), "click GO to solve");

  Click("tryBtn");
  EXPECT_TRUE(tryBtn->isChecked());
  EXPECT_FALSE(solveBtn->isChecked());
  EXPECT_FALSE(Control("GoBtn")->isEnabled());
  EXPECT_EQ(Status(), "solve puzzle by yourself");
  EXPECT_EQ(caption(tryBtn), black);
  EXPECT_EQ(caption(solveBtn), silver);

  ClickSquare(3, 2);
  Click("tryBtn");
  EXPECT_TRUE(tryBtn->isChecked());
  EXPECT_EQ(Status(), "solve puzzle by yourself");
}

TEST_F(WindowTest, SpinnerStopsAtOneAndEight) {
  auto* text = Control<QLabel>("StaticText1");
  QToolButton* up = SpinnerArrow(Qt::UpArrow);
  QToolButton* down = SpinnerArrow(Qt::DownArrow);
  QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(text->text(), "1");
  for (int i = 0; i < 10; ++i) QTest::mouseClick(up, Qt::LeftButton);
  EXPECT_EQ(text->text(), "8");
  for (int i = 0; i < 3; ++i) QTest::mouseClick(down, Qt::LeftButton);
  EXPECT_EQ(text->text(), "5");
  // After a click it has the focus, and the arrow keys step it.
  EXPECT_TRUE(Control("UpDown1")->hasFocus());
  QTest::keyClick(Control("UpDown1"), Qt::Key_Up);
  EXPECT_EQ(text->text(), "6");
  for (int i = 0; i < 9; ++i) QTest::keyClick(Control("UpDown1"), Qt::Key_Down);
  EXPECT_EQ(text->text(), "1");
  EXPECT_EQ(puzzle().targetQueens(), 1) << "only a clear reads the spinner";
}

TEST_F(WindowTest, ResetEmptiesTheBoardBlanksTheLineAndReadsTheSpinner) {
  Click("solveBtn");
  Click("tryBtn");
  ClickSquares(kFiveQueens);
  SetSpinner(6);
  Click("clearBtn");
  EXPECT_EQ(Board(), kEmpty);
  EXPECT_EQ(puzzle().queenCount(), 0);
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(puzzle().targetQueens(), 6);
  EXPECT_TRUE(window->tryMode()) << "reset keeps the mode";
  ClickSquare(2, 2);
  EXPECT_EQ(puzzle().cell(2, 2).hasQueen, 1);
}

class UrlCatcher : public QObject {
  Q_OBJECT
 public slots:
  void open(const QUrl& url) { urls.push_back(url.toString()); }

 public:
  std::vector<QString> urls;
};

TEST_F(WindowTest, PicturesOpenTheHelpPageAndTheSite) {
  UrlCatcher catcher;
  for (const char* scheme : {"http", "https", "file"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
  Click("helpImage");
  Click("siteImage");
  for (const char* scheme : {"http", "https", "file"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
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
  EXPECT_EQ(catcher.urls[1], QStringLiteral(QUEENS_SITE_URL "/math"));
  EXPECT_EQ(Control("helpImage")->toolTip(), "on line help");
  EXPECT_EQ(Control("siteImage")->toolTip(), "visit wbsite");
  EXPECT_EQ(Control("helpImage")->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Control("helpImage")->toolTipDuration(), 2500);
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
  for (const char* name : {"helpImage", "siteImage"}) {
    SCOPED_TRACE(name);
    const auto* link = Control<PictureLink>(name);
    const QString path = QStringLiteral(":/pictures/%1.png").arg(QString::fromLatin1(name).chopped(5));
    const QImage normal = TransparentByBottomLeft(QImage(path));
    const QImage large = TransparentByBottomLeft(QImage(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))));
    ASSERT_EQ(large.size(), 2 * normal.size());
    ASSERT_EQ(link->size(), normal.size());
    // At 1 and 2 the drawn pictures themselves, pixel for pixel.
    EXPECT_EQ(link->pictureAt(1.0).toImage().convertToFormat(QImage::Format_ARGB32), normal);
    const QPixmap two = link->pictureAt(2.0);
    EXPECT_EQ(two.devicePixelRatio(), 2.0);
    EXPECT_EQ(two.toImage().convertToFormat(QImage::Format_ARGB32), large);
    // At 1.5 the large picture brought down, not the small one blown up.
    const QPixmap between = link->pictureAt(1.5);
    EXPECT_EQ(between.devicePixelRatio(), 1.5);
    const QImage drawn = between.toImage();
    EXPECT_NEAR(drawn.width(), 1.5 * normal.width(), 1.0);
    EXPECT_NEAR(drawn.height(), 1.5 * normal.height(), 1.0);
    const QImage fromLarge = large.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage fromNormal = normal.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(Difference(drawn, fromLarge), Difference(drawn, fromNormal));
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

#include "window_test.moc"
