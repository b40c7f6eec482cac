// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The board for screen readers: the table, its squares, their text,
// their focus and the action that plays one. Squares are made when a reader
// first asks for one, so that a large board costs no more than a small one.
#include "view/board_accessible.h"

#include <QCoreApplication>

#include "notation/board_notation.h"
#include "view/board_canvas.h"
#include "view/board_view.h"
#include "view/cover_words.h"
#include "view/leaf_accessible.h"
#include "view/reader_questions.h"

QString SquareName(Square square) {
  return QString::fromStdString(notation::SquareName(square.column(), notation::FlipRow(square.row(), square.side())));
}

QString SquareDescription(const SquareState& state) {
  if (state.hasQueen) return QCoreApplication::translate("BoardAccessible", "queen");
  return state.lines != 0 ? QCoreApplication::translate("BoardAccessible", "covered")
                          : QCoreApplication::translate("BoardAccessible", "not covered");
}

namespace {

// One square of the board, as a table cell that can take focus and be played.
class SquareAccessible : public LeafAccessible,
                         public QAccessibleTableCellInterface,
                         public QAccessibleActionInterface {
 public:
  SquareAccessible(BoardAccessible* board, Square square) : LeafAccessible(board), board_(board), square_(square) {}

  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    ReaderQuestions::noteAsked();
    QAccessible::State s;
    s.readOnly = true;
    s.focusable = true;
    s.focused = board_->view()->hasFocus() && board_->view()->cursorSquare() == square_;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    ReaderQuestions::noteAsked();
    switch (t) {
      // The state in the name: it is what a reader speaks of a cell. Not
      // in the description too, which a reader would speak after it.
      case QAccessible::Name: return SquareName(square_) + u' ' + CoverWords::brief(board_->view()->board(), square_);
      // The board's name and size: where-am-I (Orca's) on a cell speaks the
      // table's role but not its name, and does speak the cell's
      // description. First each covering queen where the name gives their
      // count only; a reader speaks the description after every move too.
      case QAccessible::Description: {
        const Board& board = board_->view()->board();
        const QString size = CoverWords::boardSize(board.side());
        const QString full = CoverWords::full(board, square_);
        return full.isEmpty() ? size : full + QStringLiteral(". ") + size;
      }
      default: return {};
    }
  }
  QRect rect() const override {
    const QRect local = board_->view()->canvas().squareRect(square_);
    return QRect(board_->view()->mapToGlobal(local.topLeft()), local.size());
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  // QAccessibleActionInterface: "press" plays the square as a click does.
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (name == pressAction()) board_->view()->pressSquare(square_);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return square_.column(); }
  int rowIndex() const override { return square_.row(); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return board_; }

  Square square() const { return square_; }

 private:
  BoardAccessible* board_;
  Square square_;
};

}  // namespace

// A canvas, not a table, though it offers the table's interface: a reader
// (Orca) reads every cell of a table's row when the focus moves to another
// row, where a player moving up and down the board wants the one square.
// Nor a pane: on a pane's focus Orca walks every descendant for loose
// labels, 676 squares on the largest board, and speaks a second late.
BoardAccessible::BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

BoardAccessible::~BoardAccessible() {
  for (QAccessible::Id id : squares_)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

void BoardAccessible::followBoardSide() const {
  const int side = view()->board().side();
  if (side == side_) return;
  for (QAccessible::Id& id : squares_) {
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
    id = 0;
  }
  side_ = side;
}

int BoardAccessible::childCount() const {
  ReaderQuestions::noteAsked();
  return view()->board().squareCount();
}
int BoardAccessible::columnCount() const { return view()->board().side(); }
int BoardAccessible::rowCount() const { return view()->board().side(); }

BoardView* BoardAccessible::view() const { return static_cast<BoardView*>(widget()); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  followBoardSide();
  if (index < 0 || index >= childCount()) return nullptr;
  if (squares_[index] == 0) {
    auto* self = const_cast<BoardAccessible*>(this);
    squares_[index] = QAccessible::registerAccessibleInterface(new SquareAccessible(self, view()->board().square(index)));
  }
  return QAccessible::accessibleInterface(squares_[index]);
}

QAccessible::State BoardAccessible::state() const {
  ReaderQuestions::noteAsked();
  return QAccessibleWidget::state();
}

QString BoardAccessible::text(QAccessible::Text t) const {
  ReaderQuestions::noteAsked();
  if (t == QAccessible::Description) {
    if (const QString description = view()->readerDescription(); !description.isEmpty()) return description;
  }
  return QAccessibleWidget::text(t);
}

QAccessibleInterface* BoardAccessible::focusChild() const {
  ReaderQuestions::noteAsked();
  return view()->hasFocus() ? child(view()->cursorSquare().index()) : nullptr;
}

// From the cell itself, not by a walk over every square a reader may have asked for.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  followBoardSide();
  const auto* square = dynamic_cast<const SquareAccessible*>(child);
  if (square == nullptr || square->parent() != this || square->square().side() != side_) return -1;
  const int index = square->square().index();
  return squares_[index] != 0 && QAccessible::accessibleInterface(squares_[index]) == child ? index : -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const auto square = view()->canvas().squareAt(view()->mapFromGlobal(QPoint(x, y)));
  return square ? child(square->index()) : nullptr;
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  const auto square = Square::tryAt(column, row, view()->board().side());
  return square ? child(square->index()) : nullptr;
}

QString BoardAccessible::columnDescription(int column) const {
  if (column < 0 || column >= columnCount()) return {};
  return QString(QChar::fromLatin1(notation::FileName(column)));
}

// The rank: a square's name less its file.
QString BoardAccessible::rowDescription(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  return SquareName(view()->board().squareAt(0, row)).mid(1);
}
