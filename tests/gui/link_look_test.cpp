// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The picture links' focus frame: as plain on the navy badge as on the
// window's grey, at zoom 1 and zoomed.
#include "app/dark_desktop.h"
#include "app/picture_link.h"
#include "tests/gui/window_fixture.h"

namespace {

TEST_F(WindowTest, TheLinksFocusFrameStandsOutFromTheWindowAndFromTheBadge) {
  for (const qreal zoom : {1.0, 1.5}) {
    window->setZoom(zoom);
    for (const char* name : {"siteLink", "helpLink"}) {
      SCOPED_TRACE(std::string(name) + " at zoom " + std::to_string(zoom));
      QWidget* link = Control(name);
      const QImage without = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
      link->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(link->hasFocus());
      const QImage with = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
      link->clearFocus();
      const QRect at = link->geometry();
      const int y = at.center().y();
      // Along the middle row from the left edge in: the frame against what
      // is outside it, and the frame's inner line against the picture it meets.
      const QColor outside = QColor::fromRgb(without.pixel(at.left() - 1, y));
      const QColor frame = QColor::fromRgb(with.pixel(at.left(), y));
      EXPECT_GE(ContrastRatio(frame, outside), 3.0) << "against the window";
      const int width = std::max(2, qRound(2 * zoom)), inner = std::max(1, qRound(zoom));
      const QColor innerLine = QColor::fromRgb(with.pixel(at.left() + width, y));
      const QColor picture = QColor::fromRgb(without.pixel(at.left() + width + inner + 1, y));
      EXPECT_GE(std::max(ContrastRatio(innerLine, picture), ContrastRatio(frame, picture)), 3.0)
          << "against the picture inside";
      EXPECT_EQ(with.pixel(at.left() + width - 1, y), frame.rgb()) << "the frame grows with the zoom";
    }
  }
}

}  // namespace
