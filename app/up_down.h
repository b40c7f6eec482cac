// An up-down spinner of two arrow halves, bound to a text that shows its
// position: the spinner writes its position there and reads it back from there.
#pragma once

#include <QLabel>
#include <QWidget>

class QToolButton;

class UpDown : public QWidget {
  Q_OBJECT

 public:
  UpDown(int min, int max, QLabel* buddy, QWidget* parent = nullptr);

  // The value the buddy text shows, clamped to the range.
  int position() const;
  // Clamps (no wrap-around) and writes the value into the buddy text.
  void setPosition(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;  // Up and Down step while it has the focus
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Step(int delta);

  int min_, max_;
  QLabel* buddy_;
  QToolButton* up_;
  QToolButton* down_;
};
