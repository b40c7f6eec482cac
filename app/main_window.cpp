// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window's handlers and what it shows of the game: each command is
// given to the game whole, and what it changed is shown once it has
// returned. The pacer plays GO's search a turn at a time, so that the
// window answers throughout. (Its controls are made in
// main_window_controls.cpp, its zoom in main_window_zoom.cpp, its texts in
// main_window_texts.cpp.)
#include "app/main_window.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <utility>

#include "app/board_side_spin_box.h"
#include "app/busy_mark.h"
#include "app/help_page.h"
#include "app/hint_mark.h"
#include "app/pace_box.h"
#include "app/queen_count_spin_box.h"
#include "app/mode_button.h"
#include "app/player_settings.h"
#include "app/reader_query_pause.h"
#include "app/reader_words.h"
#include "app/status_label.h"
#include "app/window_widgets.h"
#include "app/window_zoom.h"
#include "view/accessible_factory.h"
#include "view/board_accessible.h"
#include "view/board_frame.h"
#include "view/board_view.h"
#include "view/cover_words.h"
#include "view/reader_questions.h"

namespace L = WindowLayout;
using WindowWidgets::FontPx;
using WindowWidgets::SetCaption;
using WindowWidgets::SetCaptionColor;

namespace {

// The window is a window to screen readers too (a frame, with its title),
// not the plain panel that a QWidget is taken for.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  InstallAccessibleFactory<WindowAccessible, MainWindow>();
  createControls();
  layOut();
  connect(&pacer_, &SearchPacer::sliceFinished, this, [this] {
    applyNews();
    if (game_.pace() == Game::Pace::Step) tellStep();  // before the next step is played
    emit sliceFinished();
  });
  connect(&pacer_, &SearchPacer::frameDue, this, &MainWindow::showWaitingChanges);
  choosePace(paceBox_->pace());
  progressTimer_.setInterval(250);
  connect(&progressTimer_, &QTimer::timeout, this, &MainWindow::showProgress);
  // A screen reader's questions are answered at once, and its news is read before a slice changes it.
  readerPause_ = new ReaderQueryPause(pacer_.turnTimer(), this);
  connect(statusLabel_, &StatusLabel::announcedToReaders, readerPause_, &ReaderQueryPause::expectQuestions);
  connect(&ReaderQuestions::instance(), &ReaderQuestions::asked, readerPause_, &ReaderQueryPause::readerAsked);
  SetCaption(questionLabel_, text(Message::Question));
  // Read when the window opens, as the eye takes them in first.
  setAccessibleDescription(ReaderWords::sentences({StatusLabel::forReaders(text(Message::Question)),
                                                   StatusLabel::forReaders(text(game_.message()))}));
  messageSaid(game_.message());
  game_.setPainter(boardView_);
  game_.setListener(&news_);
  boardCleared();
}

void MainWindow::applyNews() {
  const GameNews news = news_.take();
  if (news.boardResized) boardResized();
  if (news.modeChanged) goButton_->setEnabled(game_.isGoEnabled());
  if (news.boardCleared) boardCleared();
  // The squares the command changed: now, or at the frame.
  if (boardView_->hasChangedSquares()) {
    if (pacer_.showsInFrames()) {
      boardDue_ = true;
      pacer_.requestFrame();
    } else {
      boardView_->drawChangedSquares();
    }
  }
  // A search that stopped is told before the message its stop says, and one
  // that started after the message that starts it, as a reader hears them.
  if (news.searchStopped && !game_.isSearching()) searchStopped();
  for (const Message message : news.messages) messageSaid(message);
  if (news.searchStarted && game_.isSearching()) searchStarted();
  showPlayerNews();
}

void MainWindow::messageSaid(Message message) {
  // The welcome is read with the window's opening only.
  if (message != Message::Welcome) setAccessibleDescription(StatusLabel::forReaders(text(Message::Question)));
  if (!pacer_.showsInFrames()) {
    showMessage(message);
    return;
  }
  // The line shows the frame's last message; a listening reader hears each
  // one at once, as at the other paces. With none listening, the last one
  // is noted at the frame, for a reader that comes later.
  messageDue_ = message;
  messageUnheard_ = !QAccessible::isActive();
  if (!messageUnheard_) announceMessage(message);
  pacer_.requestFrame();
}

void MainWindow::showMessage(Message message) {
  SetCaption(statusLabel_, text(message, game_));
  announceMessage(message);
}

void MainWindow::announceMessage(Message message) {
  // A reader hears what the eye sees beside the line: where the covering's
  // queens stand, why a search will find nothing, how well a hand covering
  // did, and where steps are followed one by one, the step that ended the search.
  const QString line = StatusLabel::forReaders(text(message));
  switch (message) {
    case Message::Solved:
      statusLabel_->announce(ReaderWords::sentences({std::exchange(stepOpening_, {}), stepNews(), ReaderWords::covering(board())}));
      break;
    case Message::NoSolution:
      statusLabel_->announce(ReaderWords::sentences({std::exchange(stepOpening_, {}), stepNews(), ReaderWords::noSolution(game_, line)}));
      break;
    case Message::Solving:
      if (playingOneStep_)
        stepOpening_ = ReaderWords::solving(game_, line);  // said with the step
      else
        statusLabel_->announce(ReaderWords::solving(game_, line));
      break;
    case Message::AllCovered:
      if (!answerLine().isEmpty()) {
        statusLabel_->announce(text(message) + QStringLiteral(". ") + answerLine());
        break;
      }
      [[fallthrough]];
    default: statusLabel_->announceLine(text(message, game_));
  }
}

void MainWindow::setClock(const MonotonicClock& clock) {
  pacer_.setClock(clock);
  readerPause_->setClock(clock);
  progress_.setClock(clock);
}

void MainWindow::showFrame() {
  if (pacer_.showsInFrames())
    pacer_.showFrameNow();
  else
    showWaitingChanges();
}

void MainWindow::showWaitingChanges() {
  if (std::exchange(boardDue_, false)) boardView_->drawChangedSquares();
  if (const std::optional<Message> message = std::exchange(messageDue_, std::nullopt)) {
    SetCaption(statusLabel_, text(*message, game_));
    if (std::exchange(messageUnheard_, false)) announceMessage(*message);
  }
  if (std::exchange(progressDue_, false)) {
    progress_.refresh(game_);
    update(progressRect());
  }
}

QString MainWindow::queensForReaders() const { return ReaderWords::queens(game_); }

// The progress line as it stands (steps, time, share done, time left), or
// the status line before any search.
QString MainWindow::progressForReaders() const {
  const QString progress = progressText();
  if (!progress.isEmpty()) return progress;
  const QString line = StatusLabel::forReaders(text(game_.message()));
  return line.isEmpty() ? tr("no search running") : line;
}

void MainWindow::boardCleared() {
  // A reader hears the board emptied, not each queen taken up; a step
  // played from an emptied board is told from there.
  if (playingOneStep_)
    stepTeller_.forget();
  else
    stepTeller_.hearFrom(board());
  boardView_->repaintBoard();
  boardDue_ = false;
  progress_.clear();
  progressDue_ = false;
  update(progressRect());
}

void MainWindow::placeBoard() {
  const int inset = BoardCanvas::leftoverBefore(game_.board().side(), zoom_);
  boardView_->move(L::Zoomed(L::BoardAt, zoom_) + QPoint(inset, inset));
}

void MainWindow::boardResized() {
  boardView_->followBoardSide();
  placeBoard();
  queenCountSpinBox_->setMaximum(game_.board().maxQueens());  // clamps the number shown as the game does
  if (boardSideSpinBox_->value() != game_.board().side()) {  // an undo, or a position opened, chose the side
    const QSignalBlocker quiet(boardSideSpinBox_);
    boardSideSpinBox_->setValue(game_.board().side());
  }
  hintMark_->follow();
  update();  // the frame follows the board
}

void MainWindow::startWithBoardSide(int side) {
  const QSignalBlocker quiet(boardSideSpinBox_);
  const bool welcome = game_.message() == Message::Welcome;
  boardSideSpinBox_->setValue(side);
  chooseBoardSide(boardSideSpinBox_->value(), false);
  // A start on another size is still a start: the new board's blank line gives way to the welcome.
  if (welcome && game_.message() == Message::Blank) messageSaid(Message::Welcome);
}

void MainWindow::chooseBoardSide(int side, bool remember) {
  game_.setBoardSide(side);
  applyNews();
  if (remember) PlayerSettings::storeBoardSide(game_.board().side());
}

void MainWindow::searchStarted() {
  boardView_->holdAnnouncements();  // a reader hears the search by its status, the board when it stops
  // Where the step key played a step, the reader knows the board from before it.
  if (!playingOneStep_) stepTeller_.hearFrom(board());
  pacer_.start();
  progress_.searchStarted();
  progressTimer_.start();
  showProgress();
}

void MainWindow::searchStopped() {
  pacer_.stop();
  progressTimer_.stop();
  progress_.searchStopped();
  showProgress();
  boardView_->announceChanges();  // the board as the search left it
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBoardFrame(painter, boardView_->geometry(), L::Zoomed(L::BoardFrameWidth, zoom_));
  // Drawn, not a label: a screen reader is not told of it a few times a
  // second while the search runs; it asks for progressText() when it wants.
  // In try mode, with queens down by hand, it tells how the player does.
  const QString answer = isTryMode() && !isSearching() ? answerLine() : QString();
  if (const QString progress = answer.isEmpty() ? progress_.text() : answer; !progress.isEmpty()) {
    painter.setFont(FontPx(L::ZoomedFont(L::ProgressPixels, zoom_), false));
    painter.setPen(palette().color(QPalette::WindowText));
    QRect drawn;
    painter.drawText(progressRect().adjusted(L::Zoomed(L::ProgressLabelAt.x(), zoom_), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, progress, &drawn);
    if (game_.isSearching() && game_.board().side() >= BusyMarkLeastSide) {
      // As tall as a capital, standing on the line's baseline, in the margin
      // left of the line: the line keeps its whole width for its words.
      const qreal mark = painter.fontMetrics().capHeight() + 1;
      const qreal baseline = drawn.top() + painter.fontMetrics().ascent();
      DrawBusyMark(painter, QRectF(drawn.left() - 1.6 * mark, baseline - mark, mark, mark), progress_.refreshes(),
                   palette().color(QPalette::WindowText));
    }
  }
}

QRect MainWindow::progressRect() const {
  const QSize window = WindowZoom::WindowSizeAt(zoom_);
  // From the window's left edge, for the busy mark in the margin; the words start at ProgressLabelAt.
  return {QPoint(0, L::Zoomed(L::ProgressLabelAt.y(), zoom_)), QPoint(window.width() - 1, window.height() - 1)};
}

void MainWindow::playSquare(Square square) {
  const std::optional<HandMove> move = game_.pressSquare(square);
  noteHandMove(move);
  applyNews();
  if (!move) {  // said to readers only: the line keeps the mode's message
    statusLabel_->announce(tr("in solve mode GO places the queens"));
    return;
  }
  // A screen reader says what the move did, where the line stays blank: a
  // reader speaks no change of the square it is on, but does speak a square
  // its focus moved to.
  if (*move != HandMove::Refused && !board().isCovered() && !boardView_->pressMovedReaderFocus())
    statusLabel_->announce(SquareName(square) + u' ' + CoverWords::brief(board(), square));
}

void MainWindow::go() {
  // A fresh GO clears the board first: a reader hears "solving" before any
  // square, and the board once the search stops.
  const bool wasSearching = game_.isSearching();
  if (wasSearching) {  // ignored by the game, but not unheard
    statusLabel_->announce(ReaderWords::searchRunning());
    return;
  }
  boardView_->holdAnnouncements();
  game_.go();
  applyNews();
  if (!game_.isSearching()) boardView_->announceChanges();  // no search began
}

void MainWindow::reset() {
  const bool interrupted = game_.isSearching();
  game_.reset();
  applyNews();
  if (!interrupted) statusLabel_->announce(tr("board cleared"));  // the line blanks; a reader hears why
}

void MainWindow::modeButtonPressed(ModeButton* button) {
  // A click toggled the button: the one pressed goes (or stays) down.
  button->setChecked(true);
  (button == tryModeButton_ ? solveModeButton_ : tryModeButton_)->setChecked(false);
  game_.chooseMode(button == tryModeButton_ ? Game::Mode::Try : Game::Mode::Solve);
  applyNews();
  showModeCaptions();
}

void MainWindow::showModeCaptions() {
  // Both captions start black; the first choice of a mode, even of the one
  // already chosen, greys the other one's.
  if (!game_.hasModeBeenChosen()) return;
  SetCaptionColor(tryModeButton_, QColor::fromRgb(isTryMode() ? L::Black : L::Silver));
  SetCaptionColor(solveModeButton_, QColor::fromRgb(isTryMode() ? L::Silver : L::Black));
}

void MainWindow::choosePace(Game::Pace pace) {
  if (pace == Game::Pace::Step) stepTeller_.hearFrom(board());  // the steps from now on
  game_.setPace(pace);
  pacer_.followPace();
  if (!pacer_.showsInFrames()) showWaitingChanges();  // nothing waits for frames any more
}

void MainWindow::playOneStep() {
  const bool wasSearching = game_.isSearching();
  if (const QString refused = ReaderWords::stepRefused(game_); !refused.isEmpty()) {
    statusLabel_->announce(refused);  // the game ignores the key: not unheard
    return;
  }
  if (!wasSearching) stepTeller_.hearFrom(board());
  playingOneStep_ = true;
  game_.runOneStep();
  applyNews();
  playingOneStep_ = false;
  tellStep();
  emit stepPlayed();
  if (!wasSearching) showProgress();
}

QString MainWindow::stepNews() {
  const bool stepsTold = game_.pace() == Game::Pace::Step || playingOneStep_;
  return stepsTold ? stepTeller_.news(board()) : QString();
}

void MainWindow::tellStep() {
  statusLabel_->announce(ReaderWords::sentences({std::exchange(stepOpening_, {}), stepTeller_.news(board())}));
}

void MainWindow::showProgress() {
  progressDue_ = true;
  if (pacer_.showsInFrames())
    pacer_.requestFrame();
  else
    showWaitingChanges();
}

void MainWindow::openHelp() { openPage(HelpPageUrl(), tr("help page opened")); }

void MainWindow::openSite() { openPage(SitePageUrl(), tr("website opened")); }

void MainWindow::openPage(const QUrl& url, const QString& opened) {
  if (QDesktopServices::openUrl(url)) {
    statusLabel_->announce(opened);
    return;
  }
  // Nothing could show it: where it is, to be opened by hand, on the line
  // after any message that waits for a frame.
  showFrame();
  const QString where = url.isLocalFile() ? url.toLocalFile() : url.toString();
  SetCaption(statusLabel_, tr("cannot open %1").arg(where));
  statusLabel_->announce();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Return on a focused button presses it, as Space does; the buttons pass it on.
  const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* button = qobject_cast<QAbstractButton*>(focusWidget());
  if (returnKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && button && button->isEnabled()) {
    if (!event->isAutoRepeat()) button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  game_.stopSearch();  // closing ends a running search at once
  applyNews();
  event->accept();
}
