// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The window's texts: what the status line says for each message, in the user's language.
#include "app/main_window.h"

QString MainWindow::text(Message message) {
  // The texts are the puzzle's own, odd wording and all ("welcome at"): kept as designed.
  switch (message) {
    case Message::Blank: return {};
    case Message::Question: return tr("how many queens are needed to cover a chessboard?");
    case Message::Welcome: return tr("welcome at the queens puzzle");
    case Message::TryMode: return tr("solve puzzle by yourself");
    case Message::SolveMode: return tr("click GO to solve");
    case Message::AlreadyCovered: return tr("field already covered");
    case Message::AllCovered: return tr("all fields covered");
    case Message::Solved: return tr("puzzle solved. Press GO for more solutions.");
    case Message::Solving: return tr("solving puzzle...");
    case Message::ResetFirst: return tr("click RESET first");
    case Message::NoSolution: return tr("no solution");
    case Message::Interrupted: return tr("search interrupted");
    case Message::NothingToUndo: return tr("nothing to undo");
    case Message::NothingToRedo: return tr("nothing to redo");
    case Message::HintUnknown: return tr("no hint: this board takes too long to answer");
    case Message::NoStepBack: return tr("no step to go back to");
    case Message::HintPutDown:
    case Message::HintTakeUp:
    case Message::PositionRefused: return {};  // text(message, game) names what they name
  }
  return {};
}
