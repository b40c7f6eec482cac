// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Program entry: the application, its one window, and the event loop.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "app/app_style.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/main_window.h"
#include "app/player_settings.h"
#include "app/translations.h"

namespace {
// The program's start, for whoever watches it (QT_LOGGING_RULES="queens.start.debug=true"):
// silent unless asked for.
Q_LOGGING_CATEGORY(lcStart, "queens.start", QtInfoMsg)

// The program file's name without its path, cut at its first full stop, its
// first character kept and the rest in lower case.
QString TaskBarName(const char* argv0) {
  const QString base = QFileInfo(QString::fromLocal8Bit(argv0)).fileName().section(QLatin1Char('.'), 0, 0);
  return base.left(1) + base.mid(1).toLower();
}
}  // namespace

int main(int argc, char* argv[]) {
  WindowOptions options;
  if (const std::optional<int> status = AnswerCommandLine(argc, argv, &options)) return *status;
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<QString> missing = MissingDisplay(arguments, QProcessEnvironment::systemEnvironment())) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(*missing));
    return 1;
  }
  auto guard = std::make_unique<DisplayFailureGuard>(arguments);
  QApplication app(argc, argv);
  guard.reset();
  InstallTranslations(app);
  QApplication::setApplicationName(TaskBarName(argv[0]));
  QGuiApplication::setDesktopFileName(QStringLiteral(QUEENS_APP_ID));  // the window icon on Wayland
  QApplication::setStyle(new AppStyle);
  QIcon icon(QStringLiteral(":/pictures/icon32.png"));
  icon.addFile(QStringLiteral(":/pictures/icon48.png"));
  QApplication::setWindowIcon(icon);

  MainWindow window;
  // --size for this run; else the size last chosen in the window.
  window.startWithBoardSide(options.boardSide.value_or(PlayerSettings::boardSide()));
  if (options.position) window.openPosition(*options.position);
  window.move(914, 120);  // where the window was designed to open, not centred
  window.fitScreen();     // the frame a window manager usually draws
  window.show();
  qCDebug(lcStart) << "window shown";
  // Once the window manager has framed it, its own frame: on a small screen
  // the window may have to shrink a little more.
  QTimer::singleShot(250, &window, &MainWindow::fitScreen);
  return QApplication::exec();
}
