// The one window: its controls, the puzzle state it owns, and the handlers
// through which the user plays by hand and runs the search.
#pragma once

#include <QWidget>

#include "core/puzzle.h"

class BoardView;
class PictureLink;
class QLabel;
class QPushButton;
class QToolButton;
class UpDown;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Read-only views for whoever drives the window from outside (tests).
  const Puzzle& puzzle() const { return puzzle_; }
  bool tryMode() const { return tryMode_; }
  bool busy() const { return busy_; }

  // Where the paint box sits in the window; the frame is drawn around it.
  static constexpr QPoint BoardOrigin{24, 128};

 protected:
  void paintEvent(QPaintEvent* event) override;  // FormPaint
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void FormCreate();

  void ShowMsg(int k);
  void ResetPuzzle();

  void PaintBox1MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                          bool doubleClick, int x, int y);
  void tryBtnClick();
  void clearBtnClick();
  void helpImageClick();
  void siteImageClick();

  // The search (search_control.cpp).
  void GoBtnClick();
  void RunSearch();

  Puzzle puzzle_;
  bool tryMode_ = false;
  bool busy_ = false;
  bool interruptRequested_ = false;
  bool closeRequested_ = false;  // the window was closed while a search ran

  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* msglabel = nullptr;
  BoardView* PaintBox1 = nullptr;
  QToolButton* tryBtn = nullptr;
  QToolButton* solveBtn = nullptr;
  QPushButton* GoBtn = nullptr;
  QPushButton* clearBtn = nullptr;
  QLabel* StaticText1 = nullptr;
  UpDown* UpDown1 = nullptr;
  PictureLink* siteImage = nullptr;
  PictureLink* helpImage = nullptr;
};
