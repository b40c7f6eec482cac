// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// What a screen reader hears of the search's steps, where they are to be
// followed one by one (the step pace, the step key): the queens put down
// and taken up since it last heard of the board.
#pragma once

#include <QList>
#include <QString>

#include "core/board.h"

class StepTeller {
 public:
  // The queens on board are what the reader knows from now on, unsaid.
  void hearFrom(const Board& board);
  // The reader knows of no queen (the board was emptied).
  void forget() { heard_.clear(); }
  // The queens taken up and put down since (ReaderWords::queenChanges),
  // which the reader then knows; empty when none.
  QString news(const Board& board);

 private:
  QList<Square> heard_;
};
