// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The words a screen reader hears where the screen shows something without
// words: the queens and the squares left, a search's steps, why a search
// will find nothing, the zoom.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include "core/game.h"

class ReaderWords {
  Q_DECLARE_TR_FUNCTIONS(ReaderWords)

 public:
  // The queens' squares in the order they went down: "a8, c7, e6".
  static QString queenSquares(const Board& board);
  // The covering found: "puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions."
  static QString covering(const Board& board);
  // What the covering key says: the covering after a search found one;
  // else the queens' squares, and in try mode the squares left.
  static QString queens(const Game& game);
  // "squares not covered: 14. a8, b6, …, j3 and 4 more": the count, then
  // the first MostSquaresNamed of them in reading order.
  static QString squaresLeft(const Board& board);
  static constexpr int MostSquaresNamed = 10;
  // The next-open-square key where there is none, or the one is the cursor's.
  static QString noSquareLeft() { return tr("every square is covered"); }
  static QString onlySquareLeft(Square square);
  // What a move of the search or of the player did to the board, the
  // queens taken up first: "c3 taken up, queen on c4"; empty for none.
  static QString queenChanges(const QList<Square>& takenUp, const QList<Square>& placed);
  // "solving puzzle", and what the line does not say of the search GO
  // starts: that it goes on with the queens it had ("going on with 5
  // queens") where the box now says another number, and why it will find
  // nothing ("no covering of 8 by 8 uses fewer than 5 queens").
  static QString solving(const Game& game, const QString& line);
  // "no solution", and why where the number of queens was too few.
  static QString noSolution(const Game& game, const QString& line);
  // Said for a GO while the search runs, which the game ignores.
  static QString searchRunning() { return tr("the search is running"); }
  // Said for the step key where the game ignores it (try mode, or a search
  // running at another pace); empty where it plays a step.
  static QString stepRefused(const Game& game);
  // "150 %", and at its ends that it goes no further.
  static QString zoom(qreal zoom);
  // Sentences joined for one utterance, the empty ones left out.
  static QString sentences(const QStringList& parts);

 private:
  static QString tooFew(const Game& game);
};
