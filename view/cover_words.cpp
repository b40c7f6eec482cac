// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/cover_words.h"

#include <vector>

#include "core/board_position.h"
#include "notation/board_geometry.h"
#include "view/board_accessible.h"

namespace {

// A queen that covers a square, and the kind of line they share.
struct Cover {
  Square queen;
  notation::LineKind line;
};

std::vector<Cover> CoversOf(const Board& board, Square square) {
  std::vector<Cover> covers;
  for (Square queen : PositionOf(board).queens) {  // the queens there, whatever the order of placement says
    if (queen == square) continue;
    if (const auto line = notation::SharedLine(queen.column(), queen.row(), square.column(), square.row()))
      covers.push_back({queen, *line});
  }
  return covers;
}

QString LineName(notation::LineKind kind) {
  switch (kind) {
    case notation::LineKind::Row: return CoverWords::tr("row");
    case notation::LineKind::Column: return CoverWords::tr("column");
    case notation::LineKind::Rising: return CoverWords::tr("rising diagonal");
    case notation::LineKind::Falling: return CoverWords::tr("falling diagonal");
  }
  return {};
}

QString AlongLine(const QString& queen, notation::LineKind kind) {
  switch (kind) {
    case notation::LineKind::Row: return CoverWords::tr("%1 along the row").arg(queen);
    case notation::LineKind::Column: return CoverWords::tr("%1 along the column").arg(queen);
    case notation::LineKind::Rising: return CoverWords::tr("%1 along the rising diagonal").arg(queen);
    case notation::LineKind::Falling: return CoverWords::tr("%1 along the falling diagonal").arg(queen);
  }
  return {};
}

// More than this many queens are told by their count and lines.
constexpr std::size_t NamedQueens = 2;

}  // namespace

QString CoverWords::list(const QStringList& items) {
  if (items.size() <= 1) return items.value(0);
  const QString head = items.mid(0, items.size() - 1).join(tr(", ", "between the items of a list but the last two"));
  return tr("%1 and %2", "the last two items of a list").arg(head, items.last());
}

QString CoverWords::brief(const Board& board, Square square) {
  const SquareState state = board.state(square);
  if (!state.isCovered() || state.hasQueen) return SquareDescription(state);
  const std::vector<Cover> covers = CoversOf(board, square);
  if (covers.size() <= NamedQueens) {
    QStringList queens;
    for (const Cover& cover : covers) queens << SquareName(cover.queen);
    return tr("covered by %1").arg(list(queens));
  }
  QStringList lines;
  for (const notation::LineKind kind : notation::LineKinds)
    if (state.coveredAlong(static_cast<Line>(1U << static_cast<int>(kind)))) lines << LineName(kind);
  return tr("covered by %n queens: %1", "", static_cast<int>(covers.size())).arg(list(lines));
}

QString CoverWords::full(const Board& board, Square square) {
  const SquareState state = board.state(square);
  if (!state.isCovered() || state.hasQueen) return {};
  const std::vector<Cover> covers = CoversOf(board, square);
  if (covers.size() <= NamedQueens) return {};
  QStringList queens;
  for (const Cover& cover : covers) queens << AlongLine(SquareName(cover.queen), cover.line);
  return tr("covered by %1").arg(list(queens));
}

QString CoverWords::boardSize(int side) { return tr("board, %1 by %1").arg(side); }

QList<Square> CoverWords::openSquares(const Board& board) {
  QList<Square> open;
  for (int i = 0; i < board.squareCount(); ++i)
    if (board.state(board.square(i)).isFree()) open << board.square(i);
  return open;
}
