// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
#include "view/board_reader_news.h"

#include <QAccessible>
#include <utility>

#include "view/reader_questions.h"

void BoardReaderNews::squareChanged(Square square) {
  if (!QAccessible::isActive()) return;  // no reader listens
  if (held_)
    untold_.set(static_cast<std::size_t>(square.index()));
  else
    tell(square);
}

void BoardReaderNews::everySquareChanged() {
  if (!QAccessible::isActive()) return;
  untold_.set();
  if (!held_) release();
}

void BoardReaderNews::release() {
  held_ = false;
  const std::bitset<MaxSquareCount> left = std::exchange(untold_, {});
  if (left.none()) return;  // the stop of every search that no reader listens to
  for (int i = 0; i < board_.squareCount(); ++i)
    if (left.test(static_cast<std::size_t>(i))) tell(board_.square(i));
}

void BoardReaderNews::tell(Square square) {
  // A square that changed and changed back within a slice, or an empty
  // board emptied again, is no news.
  SquareState& told = told_[static_cast<std::size_t>(square.index())];
  if (told == board_.state(square)) return;
  told = board_.state(square);
  const ReaderQuestions::OwnUse ours;
  QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(widget_);
  if (QAccessibleInterface* squareInterface = boardInterface ? boardInterface->child(square.index()) : nullptr) {
    // The name says the state: readers keep names, and must hear of it.
    QAccessibleEvent nameChanged(squareInterface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
  }
}

void BoardReaderNews::boardReshaped() {
  told_.fill(SquareState{});
  const ReaderQuestions::OwnUse ours;
  if (QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(widget_)) {
    QAccessibleTableModelChangeEvent reshaped(boardInterface, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reshaped);
  }
}

void BoardReaderNews::focusOn(Square cursor) {
  // A reader may keep a name it was told: the square it lands on is told
  // first when it changed unheard during a search.
  tell(cursor);
  const ReaderQuestions::OwnUse ours;
  QAccessibleInterface* boardInterface = QAccessible::queryAccessibleInterface(widget_);
  if (QAccessibleInterface* squareInterface = boardInterface ? boardInterface->child(cursor.index()) : nullptr) {
    QAccessibleEvent focus(squareInterface, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}
