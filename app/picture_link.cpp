#include "app/picture_link.h"

#include <QMouseEvent>

#include "view/queen_picture.h"

PictureLink::PictureLink(const QImage& picture, const QString& hint, QWidget* parent) : QLabel(parent) {
  setPixmap(QPixmap::fromImage(TransparentByBottomLeft(picture)));
  setFixedSize(picture.size());  // sized to its picture
  setCursor(Qt::PointingHandCursor);
  setToolTip(hint);
  setToolTipDuration(2500);
  setAccessibleName(hint);
}

void PictureLink::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
}
