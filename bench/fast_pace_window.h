// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window as the drawn benchmarks use it: shown, in solve mode at the
// fast pace, with a board and a number of queens; set back to the normal
// pace when it goes, so that the player's settings keep their first pace.
#pragma once

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "app/main_window.h"

class FastPaceWindow {
 public:
  FastPaceWindow(int side, int queens) {
    window.startWithBoardSide(side);
    pace()->setCurrentIndex(static_cast<int>(Game::Pace::Fast));
    window.findChild<QToolButton*>(QStringLiteral("solveModeButton"))->click();
    window.findChild<QSpinBox*>(QStringLiteral("queenCountSpinBox"))->setValue(queens);
    window.show();
  }
  ~FastPaceWindow() { pace()->setCurrentIndex(static_cast<int>(Game::Pace::Normal)); }
  FastPaceWindow(const FastPaceWindow&) = delete;
  FastPaceWindow& operator=(const FastPaceWindow&) = delete;

  QPushButton* reset() { return window.findChild<QPushButton*>(QStringLiteral("resetButton")); }
  QPushButton* go() { return window.findChild<QPushButton*>(QStringLiteral("goButton")); }

  MainWindow window;

 private:
  QComboBox* pace() { return window.findChild<QComboBox*>(QStringLiteral("paceBox")); }
};
