// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/step_teller.h"

#include "app/reader_words.h"

namespace {

QList<Square> QueensOf(const Board& board) {
  const auto queens = board.placedQueens();
  return {queens.begin(), queens.end()};
}

}  // namespace

void StepTeller::hearFrom(const Board& board) { heard_ = QueensOf(board); }

QString StepTeller::news(const Board& board) {
  const QList<Square> now = QueensOf(board);
  QList<Square> takenUp, placed;
  for (Square square : heard_)
    if (!now.contains(square)) takenUp << square;
  for (Square square : now)
    if (!heard_.contains(square)) placed << square;
  heard_ = now;
  return ReaderWords::queenChanges(takenUp, placed);
}
