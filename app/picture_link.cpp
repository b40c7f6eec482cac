// A picture that works as a link, from the mouse and from the keyboard.
#include "app/picture_link.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "view/queen_picture.h"

PictureLink::PictureLink(const QImage& picture, const QString& hint, QWidget* parent) : QLabel(parent) {
  setPixmap(QPixmap::fromImage(TransparentByBottomLeft(picture)));
  setFixedSize(picture.size());  // sized to its picture
  setCursor(Qt::PointingHandCursor);
  setToolTip(hint);
  setToolTipDuration(2500);
  setAccessibleName(hint);
  // Reached by Tab only, so that a click leaves the focus where it is.
  setFocusPolicy(Qt::TabFocus);
}

void PictureLink::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
}

void PictureLink::keyPressEvent(QKeyEvent* event) {
  const bool activates = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                         (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
  if (!activates) {
    QLabel::keyPressEvent(event);
    return;
  }
  if (!event->isAutoRepeat()) emit clicked();
}

void PictureLink::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // The style's focus frame, which it draws only after keyboard use: only
  // the keyboard gives this picture the focus.
  QStylePainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.state |= QStyle::State_KeyboardFocusChange;
  frame.backgroundColor = palette().color(QPalette::Window);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
