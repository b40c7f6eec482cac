// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/hint_mark.h"

#include <QPainter>
#include <QPen>

#include "view/board_view.h"

HintMark::HintMark(BoardView* board) : QWidget(board), board_(board) {
  setObjectName(QStringLiteral("hintMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void HintMark::mark(std::optional<Square> square, bool takeUp) {
  square_ = square;
  takeUp_ = takeUp;
  follow();
}

void HintMark::follow() {
  if (!square_ || square_->side() != board_->canvas().side()) {
    hide();
    return;
  }
  setGeometry(board_->canvas().squareRect(*square_));
  show();
  raise();
  update();
}

void HintMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal width = std::max(2.0, this->width() / 12.0);
  QPen pen(takeUp_ ? QColor(200, 0, 0) : QColor(0, 150, 60), width);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const qreal inset = width / 2 + this->width() / 10.0;
  painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
