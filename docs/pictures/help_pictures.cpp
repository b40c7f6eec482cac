// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Build-time drawings for the help page, made by the window's own code:
//   help_pictures window FILE.svg         the window after a five-queen GO, in
//                                         the language of the environment, with
//                                         numbered marks beside its controls
//   help_pictures queen SIDE COLUMN ROW FILE.svg
//                                         one queen and its cover lines
//   help_pictures names SIDE PAIRS...     (column,row) pairs as chess names
// Run on Qt's offscreen platform, with settings in a scratch folder.
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QSaveFile>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/app_style.h"
#include "app/main_window.h"
#include "app/pace_box.h"
#include "app/translations.h"
#include "notation/board_notation.h"
#include "view/board_view.h"
#include "view/covering_svg.h"

namespace {

// The controls the help page names, in the order of its list beneath the
// picture (reading order). Each one's mark goes beside it: the first place,
// from the side preferred on, that is clear of every control and caption of
// the window and of the marks placed before; where the controls stand too
// close for that (the mode buttons), on its own corner, clear of its
// caption and of everything else.
enum class Mark { Left, Right, Above, Below };
struct Control {
  const char* objectName;
  Mark mark;
};
constexpr Control kControls[] = {
    {"siteLink", Mark::Right},        {"helpLink", Mark::Right},     {"boardSideSpinBox", Mark::Above},
    {"paceBox", Mark::Above},         {"resetButton", Mark::Left},   {"goButton", Mark::Below},
    {"solveModeButton", Mark::Below}, {"tryModeButton", Mark::Below}, {"queenCountSpinBox", Mark::Right},
    {"boardView", Mark::Left},        {"statusLabel", Mark::Left},
};
// The window's words, which a mark must not hide either.
constexpr const char* kCaptions[] = {"questionLabel", "titleLabel", "boardSideLabel", "paceLabel"};
constexpr int kMarkRadius = 11;
constexpr int kMargin = 2 * kMarkRadius + 6;

// Where a mark beside r on side goes, slid along that side by `along` pixels.
QPoint MarkBeside(const QRect& r, Mark side, int along) {
  const int gap = kMarkRadius + 2;
  switch (side) {
    case Mark::Left: return {r.left() - gap, r.center().y() + along};
    case Mark::Right: return {r.right() + gap, r.center().y() + along};
    case Mark::Above: return {r.left() + kMarkRadius + along, r.top() - gap};
    case Mark::Below: return {r.left() + kMarkRadius + along, r.bottom() + gap};
  }
  return r.topLeft();
}

bool Touches(QPoint centre, const QRect& r) {
  const int x = std::clamp(centre.x(), r.left(), r.right()), y = std::clamp(centre.y(), r.top(), r.bottom());
  const int dx = centre.x() - x, dy = centre.y() - y;
  return dx * dx + dy * dy <= (kMarkRadius + 1) * (kMarkRadius + 1);
}

int Fail(const QString& why) {
  std::fprintf(stderr, "help_pictures: %s\n", qUtf8Printable(why));
  return 1;
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The window as a user sees it after GO has found the first covering with
// five queens, grabbed, and drawn into an SVG with a numbered mark on each
// control: the words stay the window's, the captions are the page's.
int DrawWindow(const QString& path) {
  MainWindow window;
  window.startWithBoardSide(8);
  window.show();
  auto* solve = window.findChild<QAbstractButton*>(QStringLiteral("solveModeButton"));
  auto* go = window.findChild<QAbstractButton*>(QStringLiteral("goButton"));
  auto* queens = window.findChild<QSpinBox*>(QStringLiteral("queenCountSpinBox"));
  auto* pace = window.findChild<PaceBox*>(QStringLiteral("paceBox"));
  if (!solve || !go || !queens || !pace) return Fail(QStringLiteral("the window's controls are not where expected"));
  solve->click();
  queens->setValue(5);
  pace->choose(Game::Pace::Fast);
  go->click();
  QElapsedTimer waited;
  waited.start();
  while (window.isSearching() && waited.elapsed() < 20000) QApplication::processEvents();
  if (window.isSearching()) return Fail(QStringLiteral("the search did not stop"));
  pace->choose(Game::Pace::Normal);  // shown as a new user finds it
  // The board drawn whole, row by row: the fast pace draws the squares that
  // changed once a frame, and where its frames fell would otherwise decide a
  // pixel or two (a rising line's first pixel, on the square below).
  window.findChild<BoardView*>(QStringLiteral("boardView"))->repaintBoard();
  QApplication::processEvents();

  const QPixmap shot = window.grab();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  shot.save(&buffer, "PNG");
  // The window inside a margin that takes the marks beside its controls.
  const int width = window.width() + 2 * kMargin;
  const int height = window.height() + 2 * kMargin;
  QString svg = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                    "<image x=\"%3\" y=\"%3\" width=\"%4\" height=\"%5\" xlink:href=\"data:image/png;base64,%6\"/>\n"
                    "<g font-family=\"Liberation Sans, Arial, sans-serif\" font-weight=\"bold\" font-size=\"15\" "
                    "text-anchor=\"middle\">\n")
                    .arg(width)
                    .arg(height)
                    .arg(kMargin)
                    .arg(window.width())
                    .arg(window.height())
                    .arg(QString::fromLatin1(png.toBase64()));
  // What no mark may cover, in the picture's pixels.
  std::vector<QRect> taken;
  for (const Control& control : kControls)
    if (auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.objectName)))
      taken.push_back(widget->geometry().translated(kMargin, kMargin));
  for (const char* caption : kCaptions)
    if (auto* widget = window.findChild<QWidget*>(QString::fromLatin1(caption)))
      if (widget->width() > 0) taken.push_back(widget->geometry().translated(kMargin, kMargin));
  std::vector<QPoint> marks;
  const auto clear = [&](QPoint at, const QRect* own) {
    if (at.x() - kMarkRadius < 1 || at.y() - kMarkRadius < 1 || at.x() + kMarkRadius > width - 2 ||
        at.y() + kMarkRadius > height - 2)
      return false;
    for (const QRect& r : taken) {
      if (own != nullptr && r == *own) {
        // Its caption stays whole: the middle half of the control each way.
        if (Touches(at, r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4))) return false;
        continue;
      }
      if (Touches(at, r)) return false;
    }
    for (const QPoint& other : marks)
      if ((other - at).manhattanLength() < 2 * kMarkRadius + 8) return false;
    return true;
  };
  int number = 0;
  for (const Control& control : kControls) {
    ++number;
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.objectName));
    if (!widget) return Fail(QStringLiteral("no control %1").arg(QString::fromLatin1(control.objectName)));
    const QRect r = widget->geometry().translated(kMargin, kMargin);
    std::optional<QPoint> placed;
    const Mark sides[] = {control.mark, Mark::Left, Mark::Right, Mark::Above, Mark::Below};
    for (int along = 0; along <= 60 && !placed; along += 2)
      for (const Mark side : sides)
        for (const int sign : {1, -1})
          if (!placed && clear(MarkBeside(r, side, sign * along), nullptr)) placed = MarkBeside(r, side, sign * along);
    for (const QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
      for (int in = 0; in <= kMarkRadius && !placed; ++in)
        for (const QPoint step : {QPoint(in, 0), QPoint(-in, 0), QPoint(0, in), QPoint(0, -in)})
          if (!placed && clear(corner + step, &r)) placed = corner + step;
    if (!placed) return Fail(QStringLiteral("no room beside %1 for its mark").arg(QString::fromLatin1(control.objectName)));
    marks.push_back(*placed);
    const int x = placed->x(), y = placed->y();
    svg += QStringLiteral(
               "<g class=\"mark\" data-control=\"%1\"><circle cx=\"%2\" cy=\"%3\" r=\"%4\" fill=\"#ffd400\" "
               "stroke=\"#1a1a1a\" stroke-width=\"2\"/><text x=\"%2\" y=\"%5\" fill=\"#1a1a1a\">%6</text></g>\n")
               .arg(QString::fromLatin1(control.objectName))
               .arg(x)
               .arg(y)
               .arg(kMarkRadius)
               .arg(y + 5)
               .arg(number);
  }
  svg += QStringLiteral("</g>\n</svg>\n");
  if (!WriteWhole(path, svg.toUtf8())) return Fail(QStringLiteral("cannot write %1").arg(path));
  return 0;
}

int DrawQueen(int side, int column, int row, const QString& path) {
  const std::vector<std::pair<int, int>> queen{{column, row}};
  std::string error;
  if (!WriteCoveringSvg(side, queen, path.toStdString(), error, true)) return Fail(QString::fromStdString(error));
  return 0;
}

// "(4,2)" on an 11 × 11 board: "d10".
int PrintNames(int side, const QStringList& pairs) {
  QStringList names;
  for (const QString& pair : pairs) {
    const QStringList parts = QString(pair).remove(QLatin1Char('(')).remove(QLatin1Char(')')).split(QLatin1Char(','));
    bool columnOk = false, rowOk = false;
    const int column = parts.value(0).toInt(&columnOk) - 1;
    const int row = parts.value(1).toInt(&rowOk) - 1;
    if (parts.size() != 2 || !columnOk || !rowOk || column < 0 || column >= side || row < 0 || row >= side)
      return Fail(QStringLiteral("not a square of the %1 x %1 board: %2").arg(side).arg(pair));
    names << QString::fromStdString(notation::SquareName(column, notation::FlipRow(row, side)));
  }
  std::printf("%s\n", qUtf8Printable(names.join(QLatin1Char(' '))));
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The window remembers its board size and pace: never in the user's settings.
  QTemporaryDir config(QDir::tempPath() + QStringLiteral("/queens-help-pictures-XXXXXX"));
  if (!config.isValid()) return Fail(QStringLiteral("cannot make a scratch folder"));
  // Qt's offscreen platform, on a screen as large as a desktop's, so that the
  // window is drawn at the size it is designed for (the platform's own
  // screen is 800 x 600).
  const QString screen = config.filePath(QStringLiteral("screen.json"));
  if (!WriteWhole(screen, QByteArrayLiteral("{\"screens\": [{\"name\": \"desktop\", \"x\": 0, \"y\": 0, "
                                             "\"width\": 1920, \"height\": 1200, \"logicalDpi\": 96, "
                                             "\"logicalBaseDpi\": 96, \"dpr\": 1}]}")))
    return Fail(QStringLiteral("cannot write %1").arg(screen));
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(config.path()));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments().mid(1);
  const QString command = args.value(0);
  if (command == QLatin1String("window") && args.size() == 2) {
    InstallTranslations(app);
    QApplication::setStyle(new AppStyle);
    return DrawWindow(args[1]);
  }
  if (command == QLatin1String("queen") && args.size() == 5)
    return DrawQueen(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4]);
  if (command == QLatin1String("names") && args.size() >= 2) return PrintNames(args[1].toInt(), args.mid(2));
  return Fail(QStringLiteral("usage: help_pictures window FILE | queen SIDE COLUMN ROW FILE | names SIDE PAIRS..."));
}
