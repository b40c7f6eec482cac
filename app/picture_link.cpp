// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// A picture that works as a link, from the mouse and from the keyboard.
#include "app/picture_link.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "view/queen_picture.h"

namespace {
// "dir/help.png" -> "dir/help@2x.png"
QString DoubleSizePath(const QString& path) {
  const QFileInfo info(path);
  return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("@2x.") + info.suffix();
}
}  // namespace

// Each drawn size is made transparent by its own bottom-left pixel, before any
// scaling mixes the key colour into its neighbours.
PictureLink::PictureLink(const QString& picturePath, const QString& hint, QWidget* parent)
    : PictureLink(QImage(picturePath), QImage(DoubleSizePath(picturePath)), hint, parent) {}

PictureLink::PictureLink(const QImage& picture, const QImage& largePicture, const QString& hint, QWidget* parent)
    : QAbstractButton(parent),
      picture_(TransparentByBottomLeft(picture)),
      largePicture_(TransparentByBottomLeft(largePicture)) {
  setFixedSize(picture_.size());  // sized to its picture
  setCursor(Qt::PointingHandCursor);
  setToolTip(hint);
  setToolTipDuration(2500);
  setAccessibleName(hint);
  // Reached by Tab only, so that a click leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
}

// Above ratio 1 the large picture, brought to the device size when the ratio
// is not 2 (at 150 % it is halved less, never the small one blown up).
// Qt's QIcon would hand the small picture out at 150 %, so the choice is made here.
// Below 1 (a window zoomed out) the small picture brought down.
QPixmap PictureLink::pictureAt(qreal ratio) const {
  const QSize deviceSize(qRound(picture_.width() * ratio), qRound(picture_.height() * ratio));
  // Where the ratio is neither drawing's, the picture drawn afresh where it can be.
  if (drawing_ && ratio != 1.0 && !(ratio == 2.0 && !largePicture_.isNull())) {
    QPixmap pixmap = QPixmap::fromImage(drawing_(deviceSize));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
  }
  if (ratio == 1.0 || (ratio > 1.0 && largePicture_.isNull())) return QPixmap::fromImage(picture_);
  const QImage& from = ratio > 1.0 ? largePicture_ : picture_;
  QPixmap pixmap = QPixmap::fromImage(deviceSize == from.size()
                                          ? from
                                          : from.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

void PictureLink::setZoom(qreal zoom) {
  zoom_ = zoom;
  setFixedSize(qRound(picture_.width() * zoom), qRound(picture_.height() * zoom));
  update();
}

// Opens on the press, not on the release as buttons do.
void PictureLink::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) click();
}

void PictureLink::keyPressEvent(QKeyEvent* event) {
  const bool activates = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                         (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
  if (!activates) {
    QAbstractButton::keyPressEvent(event);
    return;
  }
  if (!event->isAutoRepeat()) click();
}

void PictureLink::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), pictureAt(devicePixelRatioF() * zoom_));
  if (!hasFocus()) return;
  // Only the keyboard gives a picture the focus. The frame is the
  // highlight colour darkened, so that it stands out from the window's grey
  // well beyond 3 to 1, which the plain highlight barely reaches; inside it
  // a white line parts it from a dark picture (the navy badge), on which it
  // would vanish. Both grow with the zoom.
  const int width = std::max(2, qRound(2 * zoom_)), inner = std::max(1, qRound(zoom_));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, inner, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(rect()).adjusted(width + inner / 2.0, width + inner / 2.0, -width - inner / 2.0, -width - inner / 2.0));
  painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight).darker(160), width, Qt::SolidLine,
                      Qt::SquareCap, Qt::MiterJoin));
  painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}
