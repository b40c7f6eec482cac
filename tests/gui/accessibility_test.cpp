// What a screen reader finds in the window: every control named, the board
// as a table of named squares, and news of every change.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "tests/gui/window_fixture.h"
#include "view/board_accessible.h"

namespace {

struct Seen {
  QAccessible::Event type;
  QString name, description;
};
std::vector<Seen> g_seen;

void RecordUpdate(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (iface) g_seen.push_back({event->type(), iface->text(QAccessible::Name), iface->text(QAccessible::Description)});
}

void CollectNames(QAccessibleInterface* iface, QStringList& names, int depth = 0) {
  if (!iface || depth > 4) return;
  names << iface->text(QAccessible::Name);
  if (iface->role() == QAccessible::Table) return;  // its 64 cells are checked on their own
  for (int i = 0; i < iface->childCount(); ++i) CollectNames(iface->child(i), names, depth + 1);
}

TEST(SquareNames, FollowChessNotationFromTheTopLeft) {
  EXPECT_EQ(SquareName(At(1, 1)), "a8");
  EXPECT_EQ(SquareName(At(8, 8)), "h1");
  EXPECT_EQ(SquareName(At(3, 4)), "c5");
  EXPECT_EQ(SquareDescription(SquareState{true, 0}), "queen");
  EXPECT_EQ(SquareDescription(SquareState{false, LineBits(Line::Rising)}), "covered");
  EXPECT_EQ(SquareDescription(SquareState{}), "not covered");
}

TEST_F(WindowTest, EveryControlHasAnAccessibleName) {
  struct Row {
    const char* control;
    QString name;
  } rows[] = {
      {"goButton", "GO"},          {"resetButton", "reset"},          {"tryModeButton", "try"},
      {"solveModeButton", "solve"},    {"helpLink", "on line help"},  {"siteLink", "visit wbsite"},
      {"queenCountSpinBox", "Queens"},  {"boardView", "board"},
      {"titleLabel", "Queens"},     {"statusLabel", "welcome at the queens puzzle"},
      {"questionLabel", "how many queens are needed to cover a chessboard?"},
  };
  QStringList names;
  CollectNames(QAccessible::queryAccessibleInterface(window.get()), names);
  for (const Row& row : rows) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Control(row.control));
    ASSERT_NE(iface, nullptr) << row.control;
    EXPECT_EQ(iface->text(QAccessible::Name), row.name) << row.control;
    EXPECT_TRUE(names.contains(row.name)) << row.control << " is not reachable from the window";
  }
}

TEST_F(WindowTest, TheBoardIsATableOfSquaresThatSayWhatIsOnThem) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Control("boardView"));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table);
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 8);
  EXPECT_EQ(table->columnCount(), 8);
  EXPECT_EQ(board->childCount(), 64);
  QAccessibleInterface* a8 = table->cellAt(0, 0);
  QAccessibleInterface* c6 = table->cellAt(2, 2);
  ASSERT_TRUE(a8 && c6);
  EXPECT_EQ(a8->text(QAccessible::Name), "a8");
  EXPECT_EQ(a8->text(QAccessible::Description), "not covered");
  EXPECT_EQ(c6->text(QAccessible::Name), "c6");
  EXPECT_EQ(board->indexOfChild(c6), 2 * 8 + 2);
  EXPECT_EQ(c6->tableCellInterface()->rowIndex(), 2);

  // As when a screen reader is running: the platform's accessibility is on,
  // and every event reaches the handler.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  ASSERT_NE(platform, nullptr);
  platform->setActive(true);
  g_seen.clear();
  QAccessible::installUpdateHandler(RecordUpdate);
  ClickSquare(1, 1);
  QAccessible::installUpdateHandler(nullptr);
  platform->setActive(false);
  EXPECT_EQ(a8->text(QAccessible::Description), "queen");
  EXPECT_EQ(c6->text(QAccessible::Description), "covered") << "on the queen's diagonal";
  EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Description), "not covered");
  // The screen reader hears of the queen's square, each covered square, and the status line.
  auto heard = [](QAccessible::Event type, const QString& name, const QString& description) {
    return std::any_of(g_seen.begin(), g_seen.end(), [&](const Seen& s) {
      return s.type == type && s.name == name && (description.isNull() || s.description == description);
    });
  };
  EXPECT_TRUE(heard(QAccessible::DescriptionChanged, "a8", "queen"));
  EXPECT_TRUE(heard(QAccessible::DescriptionChanged, "c6", "covered"));
  EXPECT_FALSE(heard(QAccessible::DescriptionChanged, "b6", QString())) << "a square that did not change";
  EXPECT_TRUE(heard(QAccessible::NameChanged, "", QString())) << "the status line was blanked";
  EXPECT_EQ(board->childAt(board->rect().x() + 5, board->rect().y() + 5), a8);
}

}  // namespace
