#include "view/board_accessible.h"

#include "view/board_canvas.h"
#include "view/board_view.h"

QString SquareName(int col, int row) { return QChar(u'a' + (col - 1)) + QString::number(9 - row); }

QString SquareDescription(const Cell& cell) {
  return cell.hasQueen ? QStringLiteral("queen") : cell.coverBits ? QStringLiteral("covered") : QStringLiteral("not covered");
}

namespace {

// One square of the board, as a table cell.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(BoardAccessible* board, int col, int row) : board_(board), col_(col), row_(row) {}

  bool isValid() const override { return board_->isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_->window(); }
  QAccessibleInterface* parent() const override { return board_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return SquareName(col_, row_);
      case QAccessible::Description: return SquareDescription(board_->view()->puzzle().cell(col_, row_));
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect local = BoardCanvas::CellArea(col_, row_).adjusted(0, 0, 0, -1);
    return QRect(board_->view()->mapToGlobal(local.topLeft()), local.size());
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return col_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return board_; }

 private:
  BoardAccessible* board_;
  int col_, row_;
};

}  // namespace

BoardAccessible::BoardAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Table) {}

BoardAccessible::~BoardAccessible() {
  for (QAccessible::Id id : cells_)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

BoardView* BoardAccessible::view() const { return static_cast<BoardView*>(widget()); }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* BoardAccessible::child(int index) const {
  if (index < 0 || index >= 64) return nullptr;
  if (cells_[index] == 0) {
    auto* self = const_cast<BoardAccessible*>(this);
    cells_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(self, index % 8 + 1, index / 8 + 1));
  }
  return QAccessible::accessibleInterface(cells_[index]);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < 64; ++i)
    if (cells_[i] != 0 && QAccessible::accessibleInterface(cells_[i]) == child) return i;
  return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
  const QPoint local = view()->mapFromGlobal(QPoint(x, y));
  if (!view()->rect().contains(local)) return nullptr;
  return cellAt(local.y() / BoardCanvas::SquareSize, local.x() / BoardCanvas::SquareSize);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= 8 || column < 0 || column >= 8) return nullptr;
  return child(row * 8 + column);
}

QString BoardAccessible::columnDescription(int column) const { return QString(QChar(u'a' + column)); }

QString BoardAccessible::rowDescription(int row) const { return QString::number(8 - row); }

QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("BoardView") && object && object->isWidgetType())
    return new BoardAccessible(static_cast<BoardView*>(object));
  return nullptr;
}
