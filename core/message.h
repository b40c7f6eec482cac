// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// What the status line says (and, once, the question above the board); the
// window holds the texts, in the user's language.
#pragma once

enum class Message {
  Blank,           // clears the status line
  Question,        // the question above the board
  Welcome,         // at start
  TryMode,         // try mode chosen
  SolveMode,       // solve mode chosen
  AlreadyCovered,  // a click on a square another queen covers
  AllCovered,      // a hand move left the board covered
  Solved,          // the search stopped on a covered board
  Solving,         // while the search runs
  ResetFirst,      // GO after the search ran out
  NoSolution,      // the search ran out
  Interrupted,     // reset stopped the search
  NothingToUndo,   // undo at the history's start
  NothingToRedo,   // redo at its end
  HintPutDown,     // the hint's square (Game::lastHint)
  HintTakeUp,      // no covering with the fewest keeps the queens: one to take up
  HintUnknown,     // the hint was not found within its tries
  PositionRefused, // a text that is no position (Game::positionError)
  NoStepBack,      // a step back with none remembered
};
