// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/next_open_square.h"

#include <algorithm>

#include "app/reader_words.h"
#include "app/status_label.h"
#include "view/board_view.h"
#include "view/cover_words.h"

void GoToNextOpenSquare(BoardView& board, StatusLabel& status) {
  const QList<Square> open = CoverWords::openSquares(board.board());
  if (open.isEmpty()) {
    status.announce(ReaderWords::noSquareLeft());
    return;
  }
  const Square cursor = board.cursorSquare();
  const auto after = std::find_if(open.begin(), open.end(), [cursor](Square s) { return s.index() > cursor.index(); });
  const Square next = after != open.end() ? *after : open.front();
  if (next == cursor && board.hasFocus()) {
    status.announce(ReaderWords::onlySquareLeft(next));
    return;
  }
  board.setCursorSquare(next);
  board.setFocus(Qt::ShortcutFocusReason);  // a reader hears the square with the focus
}
