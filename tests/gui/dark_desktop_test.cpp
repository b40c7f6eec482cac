// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Under a dark system palette every text of the window stays readable, and
// the board keeps its own colours.
#include <QAbstractButton>
#include <QApplication>
#include <QHash>

#include "app/dark_desktop.h"
#include "tests/gui/board_pixels.h"
#include "tests/gui/window_fixture.h"

namespace {

QPalette DarkPalette() {
  QPalette dark;
  const struct {
    QPalette::ColorRole role;
    QColor color;
  } roles[] = {{QPalette::Window, QColor(0x20, 0x20, 0x20)}, {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
               {QPalette::Base, QColor(0x18, 0x18, 0x18)},   {QPalette::Text, QColor(0xee, 0xee, 0xee)},
               {QPalette::Button, QColor(0x30, 0x30, 0x30)}, {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)},
               {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)}, {QPalette::HighlightedText, QColor(0xff, 0xff, 0xff)},
               {QPalette::Light, QColor(0x40, 0x40, 0x40)},  {QPalette::Dark, QColor(0x10, 0x10, 0x10)}};
  for (const auto& r : roles) dark.setColor(r.role, r.color);
  return dark;
}

class DarkDesktopTest : public WindowTest {
 protected:
  void SetUp() override {
    before_ = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    ASSERT_TRUE(IsDarkPalette(QApplication::palette()));
    WindowTest::SetUp();
  }
  void TearDown() override {
    window.reset();
    QApplication::setPalette(before_);
  }

 private:
  QPalette before_;
};

// The text's contrast in a control as drawn: its ground is its commonest
// colour, its text the pixel that stands out from the ground the most.
double TextContrast(const QImage& shot, const QRect& area) {
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[shot.pixel(x, y)];
  QRgb ground = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) most = it.value(), ground = it.key();
  double best = 1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    best = std::max(best, ContrastRatio(QColor::fromRgb(it.key()), QColor::fromRgb(ground)));
  return best;
}

TEST(ContrastRatio, IsTheGuidelinesRatio) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);  // the guidelines' lightest grey for text
}

// The guidelines' threshold for a control's text: 4.5 : 1, or 3 : 1 for
// large text, which the buttons' 19-pixel bold captions are (from 18.66
// pixels bold). A disabled control (GO before solve mode) is exempt, as the
// guidelines exempt inactive ones: its grey says that it is off.
void ExpectReadable(const QImage& shot, QWidget* control, const char* name) {
  ASSERT_NE(control, nullptr) << name;
  if (!control->isEnabled()) return;
  const bool large = control->font().bold() && control->font().pixelSize() >= 19;
  EXPECT_GE(TextContrast(shot, control->geometry() & shot.rect()), large ? 3.0 : 4.5) << name;
}

TEST_F(DarkDesktopTest, EveryTextReadsAtLeastFourAndAHalfToOne) {
  const char* controls[] = {"questionLabel", "titleLabel",      "statusLabel",      "boardSideLabel", "paceLabel",
                            "resetButton",   "goButton",        "solveModeButton",  "tryModeButton",  "queenCountSpinBox",
                            "boardSideSpinBox", "paceBox"};
  ASSERT_FALSE(Status().isEmpty()) << "the welcome, to be read";
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const char* name : controls) ExpectReadable(shot, Control(name), name);
  // In solve mode GO is on: its navy caption.
  Click("solveModeButton");
  ASSERT_TRUE(Control("goButton")->isEnabled());
  const QImage solving = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (const char* name : {"goButton", "resetButton", "solveModeButton", "statusLabel"})
    ExpectReadable(solving, Control(name), name);
  // The progress line, drawn by the window itself, once a search has run.
  Click("goButton");
  WaitForSearch();
  const QImage after = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(window->progressText().isEmpty());
  EXPECT_GE(TextContrast(after, QRect(24, 641, 300, 14)), 4.5) << "the progress line";
}

TEST_F(DarkDesktopTest, TheBoardKeepsItsOwnColours) {
  ClickSquare(1, 1);
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint board = Control("boardView")->pos();
  EXPECT_EQ(Pixel(shot, board.x() + 60 + 50, board.y() + 5), kDark);
  EXPECT_EQ(Pixel(shot, board.x() + 120 + 50, board.y() + 5), kLight);
  EXPECT_EQ(Pixel(shot, board.x() + 90, board.y() + 30), kGrey) << "the queen's row line";
  EXPECT_EQ(Pixel(shot, board.x() + 30, board.y() + 30), kBlack) << "the queen";
}

}  // namespace
