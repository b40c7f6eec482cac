// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window program's command line: --help and --version are answered on
// the terminal before any window (or display) is needed; anything unknown is
// refused the way command-line programs conventionally do.
#pragma once

#include <QStringList>
#include <optional>

class QTextStream;

// Reads arguments (the program's name first). Returns the exit status when the
// command line is answered here and the program should end: 0 after --help or
// --version, 2 for an unknown option or argument (the reason goes to err).
// Returns nothing when the window should open.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

// The same for main's arguments, on standard output and standard error.
std::optional<int> AnswerCommandLine(int argc, char** argv);
