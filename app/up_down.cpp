#include "app/up_down.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

UpDown::UpDown(int min, int max, QLabel* buddy, QWidget* parent)
    : QWidget(parent), min_(min), max_(max), buddy_(buddy), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setFocusPolicy(Qt::ClickFocus);  // no tab stop, but a click lets the arrow keys step it
  const struct {
    QToolButton* button;
    Qt::ArrowType arrow;
    int delta;
  } halves[] = {{up_, Qt::UpArrow, +1}, {down_, Qt::DownArrow, -1}};
  for (const auto& h : halves) {
    h.button->setArrowType(h.arrow);
    h.button->setFocusPolicy(Qt::NoFocus);
    h.button->setAutoRepeat(true);  // held down, it keeps stepping
    connect(h.button, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
    connect(h.button, &QToolButton::clicked, this, [this, d = h.delta] { Step(d); });
  }
  setPosition(min);
}

int UpDown::position() const {
  bool ok = false;
  const int value = buddy_->text().toInt(&ok);
  return ok ? std::clamp(value, min_, max_) : min_;
}

void UpDown::setPosition(int value) { buddy_->setText(QString::number(std::clamp(value, min_, max_))); }

void UpDown::resizeEvent(QResizeEvent*) {
  up_->setGeometry(0, 0, width(), height() / 2);
  down_->setGeometry(0, height() / 2, width(), height() - height() / 2);
}

void UpDown::Step(int delta) { setPosition(position() + delta); }

void UpDown::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      Step(+1);
      break;
    case Qt::Key_Down:
      Step(-1);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}
