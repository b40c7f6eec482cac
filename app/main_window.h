// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The one window: the board, the mode buttons, GO and reset, the number of
// queens and the status line. It forwards the user's input to the game and
// shows what the game says.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>

#include "app/search_pacer.h"
#include "app/search_progress_line.h"
#include "app/step_teller.h"
#include "core/game.h"
#include "core/game_news.h"

class BoardSideSpinBox;
class BoardView;
class HintMark;
class PaceBox;
class ModeButton;
class PictureLink;
class QUrl;
class QLabel;
class QPushButton;
class QueenCountSpinBox;
class ReaderQueryPause;
class StatusLabel;
class ZoomedButtonStyle;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Shows a side × side board without remembering the side (the command
  // line's, or the one remembered); a side chosen in the window is remembered.
  void startWithBoardSide(int side);

  // How large the window is drawn: every place, size and font of its layout
  // multiplied by it. The zoom keys and resizing the window change it.
  qreal zoom() const { return zoom_; }
  // Draws the window at zoom (within WindowZoom's bounds) and resizes it to
  // that; the player's zoom, to be remembered, when remember.
  void setZoom(qreal zoom, bool remember = false);
  // At start: the zoom remembered, made smaller where the window with its
  // frame would not fit its screen's available area, and the window moved
  // where all of it is on the screen.
  void fitScreen();

  // Read-only views for whoever drives the window from outside (tests).
  const Game& game() const { return game_; }
  const Board& board() const { return game_.board(); }
  const CoverSearch& search() const { return game_.search(); }
  bool isTryMode() const { return game_.mode() == Game::Mode::Try; }
  bool isSearching() const { return game_.isSearching(); }

  // The status line's text for message.
  static QString text(Message message);
  // The same, with what the game names in it (the hint's square, why a text is no position).
  static QString text(Message message, const Game& game);
  // Opens the position text names, as a paste does; false, with the reason
  // on the status line, when it names none.
  bool openPosition(const QString& text);
  // The line under the status line in try mode: the queens down and the
  // squares not covered, and once the board is covered, how that compares
  // with the fewest and the player's best; empty before a queen is down.
  QString answerLine() const;
  // How long the window waits for a hint before it says that the board
  // takes too long: the hint goals' five seconds, less the time to show it.
  // The time alone bounds it (on large boards a try is quick and weak).
  static constexpr int HintMs = 4500;
  // The most squares a hint tries (Game::setHintTries), with no time limit:
  // for tests, whose hints must not hang on the machine's speed.
  void setHintTries(long long tries) {
    game_.setHintTries(tries);
    hintTimed_ = false;
  }
  // The line under the status line while and after a search runs: its steps,
  // time, the share done and the time left, and when the number of queens is
  // too few to cover the board, that; empty before a search.
  QString progressText() const { return progress_.text(); }

  // What the reader hears of the queens (the covering key): their squares
  // by name, and in try mode how many squares are still not covered.
  QString queensForReaders() const;
  // What the reader hears of the search's progress (the progress key).
  QString progressForReaders() const;

  // At the fast pace the window gathers what its slices and GOs change, and
  // shows it once a frame: the squares that changed, the status line's last
  // message and the progress line. Shows it now (at the other paces nothing waits).
  void showFrame();
  // The clock the frames, the normal pace's slices and a screen reader's
  // pauses are timed by (tests set their own); it must outlive the window.
  void setClock(const MonotonicClock& clock);

 signals:
  // A slice of the running search has been played on the board.
  void sliceFinished();
  // The step key played one step of the search (Game::runOneStep).
  void stepPlayed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createControls();
  void createButtons();
  void createLinks();
  void createZoomKeys();
  // Every control placed, sized and lettered by WindowLayout at the zoom.
  void layOut();
  // The board in the middle of its place, at the zoom and board side.
  void placeBoard();
  // Moves the window, with its frame, just enough to lie wholly on its screen.
  void keepOnScreen();
  // Where the progress line and its busy mark are drawn: under the status line, edge to edge.
  QRect progressRect() const;
  // message on the status line, and to readers.
  void showMessage(Message message);
  void announceMessage(Message message);

  // What the last command changed, shown: once it has returned, never from inside it.
  void applyNews();
  void messageSaid(Message message);
  void boardCleared();
  void searchStarted();
  void searchStopped();
  void boardResized();
  // What waits for the frame, shown.
  void showWaitingChanges();
  // The board size control: the game's board becomes side × side, remembered when remember.
  void chooseBoardSide(int side, bool remember);

  void playSquare(Square square);
  // GO and reset, with what a screen reader hears besides the status line.
  void go();
  void reset();
  // A press on a mode button, even on the one already down: it is down, the
  // other up, and its mode chosen.
  void modeButtonPressed(ModeButton* button);
  // The mode buttons' captions as the game's mode has them.
  void showModeCaptions();
  // The pace chosen in the window, for the game and the search's turns.
  void choosePace(Game::Pace pace);
  void playOneStep();
  // Where steps are followed one by one (the step pace, the step key): the
  // queens the last step moved, for a reader; empty elsewhere.
  QString stepNews();
  // Tells a reader of the step just played, where steps are followed.
  void tellStep();
  void showProgress();
  void openHelp();
  void openSite();
  // Opens url; says so to readers with opened, or on the status line where it cannot.
  void openPage(const QUrl& url, const QString& opened);
  // The keys of undo, redo, the hint, copy, paste and the step back.
  void createPlayerKeys();
  void undoBoard();
  void redoBoard();
  void showHint();
  void copyPosition();
  void pastePosition();
  void stepBack();
  // A press by hand: the player's best when it covered the board.
  void noteHandMove(std::optional<HandMove> move);
  // The hint's mark and the answer line, as the game stands after a command.
  void showPlayerNews();
  // "queens on a8, c7", or that there are none.
  QString queensWords() const;

  Game game_;
  GameNewsRecorder news_;  // what the game's commands changed, until applied
  SearchPacer pacer_{game_};
  SearchProgressLine progress_;
  QTimer progressTimer_;  // the progress line, a few times a second while the search runs
  qreal zoom_ = 1.0;
  std::optional<Message> messageDue_;  // the status line's, at the next frame
  bool messageUnheard_ = false;        // readers are told of it then too
  bool progressDue_ = false;           // the progress line worked out again then
  bool boardDue_ = false;              // the squares that changed drawn then
  ReaderQueryPause* readerPause_ = nullptr;  // holds the pacer's turns while a screen reader asks
  StepTeller stepTeller_;  // the queens a reader heard of, where steps are told
  bool playingOneStep_ = false;  // the step key's step is being played
  QString stepOpening_;          // what its start said, told with the step
  QTimer resizeSettles_;  // once the player stops resizing, the window takes its zoom's size

  QLabel* questionLabel_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  StatusLabel* statusLabel_ = nullptr;
  BoardView* boardView_ = nullptr;
  ModeButton* tryModeButton_ = nullptr;
  ModeButton* solveModeButton_ = nullptr;
  QPushButton* goButton_ = nullptr;
  QPushButton* resetButton_ = nullptr;
  ZoomedButtonStyle* buttonStyle_ = nullptr;  // the four buttons' frames at the zoom
  QueenCountSpinBox* queenCountSpinBox_ = nullptr;
  QLabel* boardSideLabel_ = nullptr;
  BoardSideSpinBox* boardSideSpinBox_ = nullptr;
  QLabel* paceLabel_ = nullptr;
  PaceBox* paceBox_ = nullptr;
  PictureLink* siteLink_ = nullptr;
  PictureLink* helpLink_ = nullptr;
  HintMark* hintMark_ = nullptr;
  bool newBest_ = false;  // the covering shown by hand beat the player's best
  bool hintTimed_ = true;  // a hint gives up after HintMs
};
