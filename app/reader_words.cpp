// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/reader_words.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "app/window_zoom.h"
#include "core/board_position.h"
#include "view/board_accessible.h"
#include "view/cover_words.h"

QString ReaderWords::queenSquares(const Board& board) {
  QStringList names;
  // From the board itself: a queen taken up by hand that was not the last
  // leaves the order of placement naming it in the last one's place.
  for (Square queen : PositionOf(board).queens) names << SquareName(queen);
  return names.join(QStringLiteral(", "));
}

QString ReaderWords::covering(const Board& board) {
  return tr("puzzle solved: queens on %1. Press GO for more solutions.").arg(queenSquares(board));
}

QString ReaderWords::queens(const Game& game) {
  const Board& board = game.board();
  // The search's covering stands until the board changes, whatever was said since.
  if (game.message() == Message::Solved) return covering(board);
  const QString queens = board.queenCount() == 0 ? tr("no queens on the board") : tr("queens on %1").arg(queenSquares(board));
  if (game.mode() != Game::Mode::Try) return queens;
  return sentences({queens, squaresLeft(board)});
}

QString ReaderWords::squaresLeft(const Board& board) {
  const QList<Square> open = CoverWords::openSquares(board);
  const QString count = tr("squares not covered: %1").arg(open.size());
  if (open.isEmpty()) return count;
  QStringList names;
  for (qsizetype i = 0; i < open.size() && i < MostSquaresNamed; ++i) names << SquareName(open[i]);
  const auto more = static_cast<int>(open.size() - names.size());
  const QString named = more == 0 ? CoverWords::list(names) : tr("%1 and %n more", "", more).arg(names.join(QStringLiteral(", ")));
  return sentences({count, named});
}

QString ReaderWords::onlySquareLeft(Square square) { return tr("%1, the only square not covered").arg(SquareName(square)); }

QString ReaderWords::queenChanges(const QList<Square>& takenUp, const QList<Square>& placed) {
  QStringList changes;
  for (Square square : takenUp) changes << tr("%1 taken up").arg(SquareName(square));
  for (Square square : placed) changes << tr("queen on %1").arg(SquareName(square));
  return changes.join(QStringLiteral(", "));
}

QString ReaderWords::tooFew(const Game& game) {
  const int fewest = game.fewestAboveChosen();
  if (fewest == 0) return {};
  return tr("no covering of %1 by %1 uses fewer than %2 queens").arg(game.board().side()).arg(fewest);
}

QString ReaderWords::solving(const Game& game, const QString& line) {
  const CoverSearch& search = game.search();
  QString goingOn;
  if (search.state() != CoverSearch::State::Fresh && search.maxQueens() != game.queenCount())
    goingOn = tr("going on with %n queens", "", search.maxQueens());
  return sentences({line, goingOn, tooFew(game)});
}

QString ReaderWords::noSolution(const Game& game, const QString& line) { return sentences({line, tooFew(game)}); }

QString ReaderWords::stepRefused(const Game& game) {
  if (game.mode() != Game::Mode::Solve) return tr("steps are played in solve mode");
  if (game.isSearching() && game.pace() != Game::Pace::Step) return searchRunning();
  return {};
}

QString ReaderWords::zoom(qreal zoom) {
  const QString percent = tr("%1 %").arg(QLocale().toString(std::lround(zoom * 100)));
  if (zoom >= WindowZoom::Most) return tr("%1, the largest").arg(percent);
  if (zoom <= WindowZoom::Least) return tr("%1, the smallest").arg(percent);
  return percent;
}

QString ReaderWords::sentences(const QStringList& parts) {
  QString said;
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    // A part that ends a sentence itself ("…a chessboard?") needs no full stop.
    const bool ended = !said.isEmpty() && QStringLiteral(".?!\u3002\uff1f\uff01").contains(said.back());
    if (!said.isEmpty()) said += ended ? QStringLiteral(" ") : QStringLiteral(". ");
    said += part;
  }
  return said;
}
