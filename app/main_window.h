// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The one window: the board, the mode buttons, GO and reset, the number of
// queens, the status line, and the search that GO runs on the board.
#pragma once

#include <QTimer>
#include <QWidget>

#include "app/message.h"
#include "core/cover_search.h"

class BoardView;
class PictureLink;
class QLabel;
class QPushButton;
class QToolButton;
class QueenCountSpinBox;
class StatusLabel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Read-only views for whoever drives the window from outside (tests).
  const Board& board() const { return board_; }
  const CoverSearch& search() const { return search_; }
  bool isTryMode() const { return tryMode_; }
  bool isSearching() const { return searchTimer_.isActive(); }

  // Where the board sits in the window; the frame is drawn around it.
  static constexpr QPoint BoardOrigin{24, 128};

  // The status line's text for message.
  static QString text(Message message);

 signals:
  // A slice of the running search has been played on the board.
  void sliceFinished();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void createControls();
  void showMessage(Message message);
  // Empties the board and readies a fresh search with the chosen number of queens.
  void resetBoard();

  void playSquare(Square square);
  // Keeps exactly one mode button down, and the mode with it.
  void modeButtonToggled(QToolButton* button, bool down);
  // Takes the mode from the mode button that is down.
  void chooseMode();
  // The mode's message again after a click on a mode button, and the captions' colours.
  void showModeMessage();
  void showModeCaptions();
  void reset();
  void go();
  void runNextSlice();
  // Ends a running search (or none) and tells a screen reader of the board.
  void stopSearch();
  void openHelp();
  void openSite();

  Board board_;
  CoverSearch search_{board_};
  QTimer searchTimer_;  // one slice a turn of the event loop while it runs
  bool tryMode_ = true;

  QLabel* questionLabel_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  StatusLabel* statusLabel_ = nullptr;
  BoardView* boardView_ = nullptr;
  QToolButton* tryModeButton_ = nullptr;
  QToolButton* solveModeButton_ = nullptr;
  QPushButton* goButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  QueenCountSpinBox* queenCountSpinBox_ = nullptr;
  PictureLink* siteLink_ = nullptr;
  PictureLink* helpLink_ = nullptr;
};
