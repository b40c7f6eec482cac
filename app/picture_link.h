// A picture that opens something when clicked, or when Return or Space is
// pressed on it: drawn transparently by its bottom-left pixel's colour, with
// a hand cursor and a hint, and a focus frame while it has the focus.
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
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
