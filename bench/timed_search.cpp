// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// timed_search QUEENS: opens the window on the display there is, runs GO
// with QUEENS queens to the end, and prints how long the search took, in
// seconds. For bench/screen_reader_cost, which runs it with and without a
// screen-reader client on the accessibility bus.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "app/app_style.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Queens"));
  QApplication::setStyle(new AppStyle);
  const int queens = argc > 1 ? std::atoi(argv[1]) : 4;
  MainWindow window;
  window.move(914, 120);
  window.show();
  QElapsedTimer clock;
  QObject::connect(&window, &MainWindow::sliceFinished, &window, [&] {
    if (window.isSearching()) return;
    std::printf("%.3f s for GO at %d (%d queens on the board)\n", static_cast<double>(clock.nsecsElapsed()) / 1e9,
                queens, window.board().queenCount());
    window.close();
  });
  // After the window is up and a reader had time to find it.
  QTimer::singleShot(2000, [&] {
    window.findChild<QSpinBox*>(QStringLiteral("queenCountSpinBox"))->setValue(queens);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("solveModeButton")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("resetButton")), Qt::LeftButton);
    clock.start();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("goButton")), Qt::LeftButton);
  });
  return QApplication::exec();
}
