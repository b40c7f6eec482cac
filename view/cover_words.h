// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a screen reader says of a square's cover, which the screen shows as
// lines: which queens cover it and along which lines, and of the board its
// size. The squares are named as SquareName() names them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "core/board.h"

class CoverWords {
  Q_DECLARE_TR_FUNCTIONS(CoverWords)

 public:
  // What stands on square, briefly, for its name: "queen", "not covered",
  // "covered by d6 and b3", or from more than two queens their count and
  // the lines: "covered by 3 queens: row, column and rising diagonal".
  static QString brief(const Board& board, Square square);
  // Each covering queen with its line, where brief() gives only the count:
  // "covered by b3 along the column, h8 along the row and d6 along the
  // falling diagonal"; empty where brief() names every queen already.
  static QString full(const Board& board, Square square);
  // "board, 11 by 11".
  static QString boardSize(int side);
  // "a", "a and b", "a, b and c", as the language lists things.
  static QString list(const QStringList& items);
  // The squares in reading order (rows from the top, each left to right)
  // that no queen stands on or covers.
  static QList<Square> openSquares(const Board& board);
};
