// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What a screen reader sees of the board: a canvas holding a table of side x
// side cells (rows and columns for a reader's table commands), each named
// like a chess square ("a8" is the top-left of 8 x 8) followed by whether a queen
// stands there or which queens cover the square ("a8 queen", "b8 covered by
// d6 and b3"), and described by the board's name and size ("board, 8 by 8"),
// for a reader asked where it is. The keyboard's square
// is the focused cell, and each cell's action plays it as a click does.
#pragma once

#include <QAccessibleWidget>
#include <QString>

#include "core/square.h"
#include "core/square_state.h"

class BoardView;

// "a8" for the top-left square of 8 x 8, "h1" for the bottom-right: files
// left to right, ranks bottom to top, as a chess player names them.
QString SquareName(Square square);
// "queen", "covered" or "not covered".
QString SquareDescription(const SquareState& state);

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardView* view);
  ~BoardAccessible() override;

  void* interface_cast(QAccessible::InterfaceType t) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  // The cursor's square while the board has focus.
  QAccessibleInterface* focusChild() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int columnCount() const override;
  int rowCount() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  BoardView* view() const;

 private:
  // Drops the squares of a board of another side.
  void followBoardSide() const;

  mutable QAccessible::Id squares_[MaxSquareCount] = {};  // created on first use, by square index
  mutable int side_ = ClassicSide;                        // the side of the squares created
};

