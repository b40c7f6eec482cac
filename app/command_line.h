// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window program's command line: --help and --version are answered on
// the terminal before any window (or display) is needed; anything unknown is
// refused the way command-line programs conventionally do.
#pragma once

#include <QStringList>
#include <optional>

class QTextStream;

// What the command line asks of the window.
struct WindowOptions {
  std::optional<int> boardSide;  // --size: the board for this run, not remembered
  std::optional<QString> position;  // --position: a position text the window opens
};

// Reads arguments (the program's name first). Returns the exit status when the
// command line is answered here and the program should end: 0 after --help or
// --version, 2 for an unknown option or argument or a bad board size (the
// reason goes to err). Returns nothing when the window should open, with
// options (when given) filled in.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err,
                                     WindowOptions* options = nullptr);

// The same for main's arguments, on standard output and standard error.
std::optional<int> AnswerCommandLine(int argc, char** argv, WindowOptions* options = nullptr);
