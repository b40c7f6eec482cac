// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Starts the window as the program does, solves with five queens through
// simulated clicks, and quits: a whole session for valgrind to watch.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <memory>

#include "app/app_style.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt wants a private runtime directory: one under TMPDIR, removed at the end.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/queens-session-XXXXXX"));
    if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  }
  QApplication app(argc, argv);
  QApplication::setStyle(new AppStyle);
  MainWindow window;
  bool solved = false;
  window.show();
  // When the search stops, look at the board and close the window.
  QObject::connect(&window, &MainWindow::sliceFinished, &window, [&] {
    if (window.isSearching()) return;
    solved = window.search().state() == CoverSearch::State::Solved && window.board().queenCount() == 5;
    std::printf("%d queens, %s\n", window.board().queenCount(), solved ? "solved" : "not solved");
    window.close();
  }, Qt::QueuedConnection);
  QTimer::singleShot(0, [&] {
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("solveModeButton")), Qt::LeftButton);
    auto* spinner = window.findChild<QWidget*>(QStringLiteral("queenCountSpinBox"));
    spinner->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(spinner, Qt::Key_Up);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("goButton")), Qt::LeftButton);
  });
  const int status = QApplication::exec();
  return status == 0 && solved ? 0 : 3;
}
