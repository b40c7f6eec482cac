// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The controls' frames and focus frames grow with the window's zoom as they
// would under QT_SCALE_FACTOR: at zoom 2 each pixel of a frame is two, no
// fewer (a frame left thin) and no more (one drawn heavier). Run at the
// screen's own scale and at twice it.
#include <QApplication>

#include "tests/gui/window_fixture.h"

namespace {

// How near two pixels' channels must be to count as one colour: a gradient
// worked out at twice the pixels shifts a level or two.
constexpr int kTolerance = 12;

bool Alike(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

std::string Hex(QRgb c) { return QColor::fromRgb(c).name().toStdString(); }

// A control's look: unfocused, or with the focus from the keyboard; depth
// is how far in from its edges, in pixels at zoom 1, the frame reaches
// before the caption or the number could.
struct Row {
  const char* name;
  bool focused;
  int depth;
};

// The pixels from one past a control's edge inwards, count of them after
// that one, along the line at along pixels from the edge's start (a third
// of the way: clear of the middle, where two arrow buttons meet). Each
// edge is read from outside in.
enum class Edge { Left, Right, Top, Bottom };

std::vector<QRgb> InwardFrom(const QImage& shot, const QRect& device, Edge edge, int along, int count) {
  std::vector<QRgb> pixels;
  for (int i = -1; i < count; ++i) {
    QPoint at;
    switch (edge) {
      case Edge::Left: at = QPoint(device.left() + i, device.top() + along); break;
      case Edge::Right: at = QPoint(device.right() - i, device.top() + along); break;
      case Edge::Top: at = QPoint(device.left() + along, device.top() + i); break;
      case Edge::Bottom: at = QPoint(device.left() + along, device.bottom() - i); break;
    }
    pixels.push_back(shot.pixel(at));
  }
  return pixels;
}

class ZoomedFramesTest : public WindowTest {
 protected:
  // The window at zoom with row's control as the row wants it, and the
  // control's place in device pixels.
  std::pair<QImage, QRect> Shot(const Row& row, qreal zoom) {
    window->setZoom(zoom);
    QWidget* control = Control(row.name);
    // The focus frame shows for focus from the keyboard: reached with Tab.
    if (row.focused) {
      for (int i = 0; i < 12 && !control->hasFocus(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : window.get(), Qt::Key_Tab);
      }
    } else {
      control->clearFocus();
    }
    EXPECT_EQ(control->hasFocus(), row.focused) << row.name;
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = shot.devicePixelRatio();
    const QRect at = control->geometry();
    const QRect device(QPoint(qRound(at.left() * ratio), qRound(at.top() * ratio)),
                       QSize(qRound(at.width() * ratio), qRound(at.height() * ratio)));
    return {shot, device};
  }
};

TEST_F(ZoomedFramesTest, EveryPixelOfAFrameAtZoomOneIsTwoAtZoomTwo) {
  const Row rows[] = {
      {"resetButton", false, 4},      {"goButton", false, 4},         {"solveModeButton", false, 4},
      {"tryModeButton", false, 4},    {"paceBox", false, 3},          {"queenCountSpinBox", false, 2},
      {"boardSideSpinBox", false, 2}, {"resetButton", true, 4},
      {"solveModeButton", true, 5},   {"tryModeButton", true, 5},     {"paceBox", true, 3},
      {"queenCountSpinBox", true, 2}, {"boardSideSpinBox", true, 2},  {"siteLink", true, 3},
      {"helpLink", true, 3},
  };
  const Edge edges[] = {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom};
  const char* edgeNames[] = {"left", "right", "top", "bottom"};
  for (const Row& row : rows) {
    const auto [atOne, placeAtOne] = Shot(row, 1.0);
    const auto [atTwo, placeAtTwo] = Shot(row, 2.0);
    const int scale = qRound(atOne.devicePixelRatio());
    ASSERT_EQ(placeAtTwo.size(), 2 * placeAtOne.size()) << row.name;
    for (int e = 0; e < 4; ++e) {
      SCOPED_TRACE(std::string(row.name) + (row.focused ? ", focused" : "") + ", " + edgeNames[e] + " edge");
      const int count = row.depth * scale;
      const bool upright = edges[e] == Edge::Left || edges[e] == Edge::Right;
      const int along = (upright ? placeAtOne.height() : placeAtOne.width()) / 3;
      const std::vector<QRgb> one = InwardFrom(atOne, placeAtOne, edges[e], along, count);
      const std::vector<QRgb> two = InwardFrom(atTwo, placeAtTwo, edges[e], 2 * along, 2 * count);
      // Something is drawn there: a frame that differs from the window outside it.
      bool framed = false;
      for (std::size_t i = 1; i < one.size(); ++i) framed |= !Alike(one[i], one[0]);
      ASSERT_TRUE(framed) << "no frame at zoom 1";
      // two[0] is outside too; then two pixels for each of one's, from the edge in.
      EXPECT_TRUE(Alike(two[0], one[0])) << "outside: " << Hex(two[0]) << " at zoom 2, " << Hex(one[0]) << " at 1";
      for (int i = 0; i < count; ++i)
        for (const int half : {0, 1}) {
          const QRgb zoomed = two[static_cast<std::size_t>(1 + 2 * i + half)], plain = one[static_cast<std::size_t>(1 + i)];
          EXPECT_TRUE(Alike(zoomed, plain))
              << "pixel " << 2 * i + half << " in: " << Hex(zoomed) << " at zoom 2, " << Hex(plain) << " at 1";
        }
    }
  }
}

// At zoom 2 the buttons' rounded corners and the boxes' arrows are
// drawn afresh, as at twice the pixels, not drawn at zoom 1 and blown up: a
// blown-up picture is made of 2 x 2 blocks of one colour each, and the
// softened edge of a fresh one is not.
TEST_F(WindowTest, AtZoomTwoCornersAndArrowsAreDrawnAfreshNotBlownUp) {
  window->setZoom(2.0);
  const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int ratio = qRound(shot.devicePixelRatio());
  // Parts of each control at zoom 1, from its top left corner.
  const struct {
    const char* name;
    const char* part;
    QRect at;
  } rows[] = {
      {"resetButton", "top left corner", QRect(0, 0, 4, 4)},
      {"solveModeButton", "top left corner", QRect(0, 0, 4, 4)},
      {"queenCountSpinBox", "up arrow", QRect(44, 3, 10, 9)},
      {"boardSideSpinBox", "down arrow", QRect(91, 18, 10, 9)},
      {"paceBox", "top left corner", QRect(0, 0, 4, 4)},
      {"paceBox", "arrow", QRect(86, 10, 12, 9)},
  };
  for (const auto& row : rows) {
    const QRect control = Control(row.name)->geometry();
    const QPoint origin = control.topLeft() * ratio + row.at.topLeft() * 2 * ratio;
    int mixed = 0;
    for (int y = 0; y < row.at.height() * 2 * ratio; y += 2)
      for (int x = 0; x < row.at.width() * 2 * ratio; x += 2) {
        const QRgb c = shot.pixel(origin + QPoint(x, y));
        mixed += shot.pixel(origin + QPoint(x + 1, y)) != c || shot.pixel(origin + QPoint(x, y + 1)) != c ||
                 shot.pixel(origin + QPoint(x + 1, y + 1)) != c;
      }
    EXPECT_GT(mixed, 0) << row.name << "'s " << row.part << " is blown up from zoom 1";
  }
}

}  // namespace
