// A picture that opens something when clicked: drawn transparently by its
// bottom-left pixel's colour, with a hand cursor and a hint.
#pragma once

#include <QLabel>

class PictureLink : public QLabel {
  Q_OBJECT

 public:
  PictureLink(const QImage& picture, const QString& hint, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
