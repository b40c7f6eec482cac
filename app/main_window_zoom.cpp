// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// How large the window is drawn: the zoom keys, the player's resizing, and
// the window kept on its screen.
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <cmath>

#include "app/main_window.h"
#include "app/player_settings.h"
#include "app/reader_words.h"
#include "app/status_label.h"
#include "app/window_placement.h"
#include "app/window_zoom.h"

namespace {

// The frame a window manager usually puts round a window, until it has told
// its own: a title bar and thin borders.
constexpr QMargins UsualFrame(4, 32, 4, 4);

}  // namespace

void MainWindow::createZoomKeys() {
  // Ctrl+= too: the plus sign is the shifted = on many keyboards. None of
  // them moves the focus.
  const struct {
    QKeySequence keys;
    qreal (*zoom)(qreal);
  } keys[] = {
      {QKeySequence::ZoomIn, WindowZoom::Larger},
      {QKeySequence(Qt::CTRL | Qt::Key_Equal), WindowZoom::Larger},
      {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), WindowZoom::Larger},
      {QKeySequence::ZoomOut, WindowZoom::Smaller},
      {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus), WindowZoom::Smaller},
      {QKeySequence(Qt::CTRL | Qt::Key_0), [](qreal) { return 1.0; }},
      {QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0), [](qreal) { return 1.0; }},
  };
  for (const auto& key : keys) {
    auto* shortcut = new QShortcut(key.keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, zoom = key.zoom] {
      setZoom(zoom(zoom_), true);
      statusLabel_->announce(ReaderWords::zoom(zoom_));  // seen as the window's size
    });
  }
  resizeSettles_.setSingleShot(true);
  resizeSettles_.setInterval(300);
  connect(&resizeSettles_, &QTimer::timeout, this, [this] { resize(WindowZoom::WindowSizeAt(zoom_)); });
}

void MainWindow::setZoom(qreal zoom, bool remember) {
  zoom = WindowZoom::Clamped(zoom);
  if (remember) PlayerSettings::storeZoom(zoom);
  resizeSettles_.stop();
  if (zoom != zoom_) {
    zoom_ = zoom;
    layOut();
  }
  resize(WindowZoom::WindowSizeAt(zoom_));
  // Grown by the player's key: kept wholly on its screen where it fits.
  if (remember && isVisible()) keepOnScreen();
}

void MainWindow::keepOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect inner = geometry(), outer = frameGeometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                       outer.bottom() - inner.bottom());
  const QRect framed(pos(), size().grownBy(frame.isNull() ? UsualFrame : frame));
  const QPoint place = PlaceOnScreen(framed, screen->availableGeometry());
  if (place != pos()) move(place);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size() == WindowZoom::WindowSizeAt(zoom_)) {
    resizeSettles_.stop();
    return;
  }
  // Resized by the player (or the window manager): drawn at the largest zoom
  // that fits, and once the resizing stops, made that zoom's size, so that
  // the window keeps its aspect.
  const qreal zoom = WindowZoom::ZoomForSize(size());
  if (std::abs(zoom - zoom_) > 1e-6) {
    zoom_ = zoom;
    layOut();
    if (isVisible()) PlayerSettings::storeZoom(zoom);
  }
  resizeSettles_.start();
}

void MainWindow::fitScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QRect inner = geometry(), outer = frameGeometry();
  QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                 outer.bottom() - inner.bottom());
  if (frame.isNull()) frame = UsualFrame;
  setZoom(WindowZoom::FittingZoom(screen->availableGeometry().size(), frame, PlayerSettings::zoom()));
  keepOnScreen();
}
