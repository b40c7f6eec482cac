// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The window's side of what helps the player along: undo and redo, the
// hint and its mark, a position copied, pasted and opened, the search's
// step back, and the line that tells how well a covering did. Each goes
// through the game; the window shows what it says.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QShortcut>
#include <limits>

#include "app/hint_mark.h"
#include "app/reader_words.h"
#include "app/main_window.h"
#include "app/player_settings.h"
#include "app/position_words.h"
#include "app/status_label.h"
#include "core/fewest_queens.h"
#include "view/board_accessible.h"
#include "view/board_view.h"

namespace {

// The standard keys of an action, and any others given, each once.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey standard, const QList<QKeySequence>& more) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
  for (const QKeySequence& key : more)
    if (!keys.contains(key)) keys << key;
  return keys;
}

}  // namespace

void MainWindow::createPlayerKeys() {
  hintMark_ = new HintMark(boardView_);
  game_.setHintTries(std::numeric_limits<long long>::max());
  const struct {
    QList<QKeySequence> keys;
    void (MainWindow::*act)();
  } keys[] = {
      {KeysOf(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}), &MainWindow::undoBoard},
      {KeysOf(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}),
       &MainWindow::redoBoard},
      {{QKeySequence(Qt::Key_H)}, &MainWindow::showHint},
      {KeysOf(QKeySequence::Copy, {QKeySequence(Qt::CTRL | Qt::Key_C)}), &MainWindow::copyPosition},
      {KeysOf(QKeySequence::Paste, {QKeySequence(Qt::CTRL | Qt::Key_V)}), &MainWindow::pastePosition},
      {{QKeySequence(Qt::CTRL | Qt::Key_Comma)}, &MainWindow::stepBack},
  };
  for (const auto& key : keys) {
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(key.keys);
    connect(shortcut, &QShortcut::activated, this, key.act);
  }
}

QString MainWindow::text(Message message, const Game& game) {
  const int side = game.board().side();
  switch (message) {
    case Message::HintPutDown:
      return tr("hint: a queen on %1").arg(game.lastHint() ? SquareName(game.lastHint()->square) : QString());
    case Message::HintTakeUp:
      return tr("no covering with %1 queens keeps these; take up %2")
          .arg(FewestCoveringQueens(side))
          .arg(game.lastHint() ? SquareName(game.lastHint()->square) : QString());
    case Message::PositionRefused: return PositionErrorText(game.positionError());
    default: return text(message);
  }
}

QString MainWindow::answerLine() const {
  if (!isTryMode() || board().queenCount() == 0) return {};
  const int side = board().side(), queens = board().queenCount();
  if (!board().isCovered()) {
    int open = 0;
    for (int i = 0; i < board().squareCount(); ++i) open += board().state(board().square(i)).isFree() ? 1 : 0;
    return (queens == 1 ? tr("1 queen") : tr("%n queens", nullptr, queens)) + QStringLiteral(" · ") +
           (open == 1 ? tr("1 square not covered") : tr("%n squares not covered", nullptr, open));
  }
  const int fewest = FewestCoveringQueens(side);
  // More queens than the fewest are two at least.
  QString line = queens > fewest ? tr("with %n queens; the fewest that cover %1 × %1 is %2", nullptr, queens).arg(side).arg(fewest)
                 : queens == 1   ? tr("with 1 queen: the fewest there is")
                                 : tr("with %n queens: the fewest there is", nullptr, queens);
  if (newBest_)
    line += QStringLiteral(" · ") + tr("a new best");
  else if (const int best = PlayerSettings::bestQueens(side); best > 0)
    line += QStringLiteral(" · ") + (best == 1 ? tr("your best on %1 × %1: 1 queen").arg(side)
                                               : tr("your best on %1 × %1: %n queens", nullptr, best).arg(side));
  return line;
}

void MainWindow::noteHandMove(std::optional<HandMove> move) {
  newBest_ = false;
  if (move != HandMove::Placed || !isTryMode() || !board().isCovered()) return;
  const int side = board().side(), best = PlayerSettings::bestQueens(side);
  newBest_ = best == 0 || board().queenCount() < best;
  if (newBest_) PlayerSettings::storeBestQueens(side, board().queenCount());
}

void MainWindow::showPlayerNews() {
  const std::optional<Square> square = game_.hintSquare();
  hintMark_->mark(square, game_.lastHint() && game_.lastHint()->kind == Hint::Kind::TakeUp);
  update(progressRect());
}

QString MainWindow::queensWords() const {
  return board().queenCount() == 0 ? tr("no queens on the board") : tr("queens on %1").arg(ReaderWords::queenSquares(board()));
}

void MainWindow::undoBoard() {
  newBest_ = false;
  switch (game_.undo()) {
    case Game::Outcome::Refused: statusLabel_->announce(tr("the search is running")); return;
    case Game::Outcome::NothingToDo: applyNews(); return;
    case Game::Outcome::Done: applyNews(); break;
  }
  statusLabel_->announce(tr("undone: %1").arg(queensWords()));
}

void MainWindow::redoBoard() {
  newBest_ = false;
  switch (game_.redo()) {
    case Game::Outcome::Refused: statusLabel_->announce(tr("the search is running")); return;
    case Game::Outcome::NothingToDo: applyNews(); return;
    case Game::Outcome::Done: applyNews(); break;
  }
  statusLabel_->announce(tr("redone: %1").arg(queensWords()));
}

void MainWindow::showHint() {
  if (!isTryMode()) {
    statusLabel_->announce(tr("hints are given in try mode"));
    return;
  }
  QElapsedTimer waited;
  waited.start();
  game_.hint([this, &waited] { return hintTimed_ && waited.elapsed() > HintMs; });
  applyNews();
}

void MainWindow::copyPosition() {
  const QString text = QString::fromStdString(game_.positionText());
  QGuiApplication::clipboard()->setText(text);
  statusLabel_->announce(tr("copied: %1").arg(text));
}

void MainWindow::pastePosition() {
  if (!isTryMode()) {
    statusLabel_->announce(tr("positions are pasted in try mode"));
    return;
  }
  openPosition(QGuiApplication::clipboard()->text());
}

bool MainWindow::openPosition(const QString& text) {
  newBest_ = false;
  const bool opened = !game_.openPosition(text.toStdString());
  applyNews();
  if (opened) statusLabel_->announce(tr("position opened: %1").arg(queensWords()));
  return opened;
}

void MainWindow::stepBack() {
  switch (game_.stepBack()) {
    case Game::Outcome::Refused: statusLabel_->announce(tr("the search is running")); return;
    case Game::Outcome::NothingToDo:
      if (isTryMode()) {
        statusLabel_->announce(tr("in try mode undo takes a queen back"));
        return;
      }
      applyNews();
      return;
    case Game::Outcome::Done: break;
  }
  applyNews();
  showProgress();
  emit stepPlayed();
  if (game_.message() != Message::Solved)
    statusLabel_->announce(tr("step %1 back: %2").arg(game_.search().stepsTaken()).arg(queensWords()));
}
