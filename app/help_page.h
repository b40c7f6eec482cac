// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Where the help picture (and F1) send the user: the program's own help page,
// a local file that is there offline, unless the build names a web page.
#pragma once

#include <QUrl>

class QString;

// The help page for the program file in programDir: the web page the build
// names (QUEENS_HELP_URL) if it names one; otherwise the page installed in
// the doc directory of programDir's prefix, or failing that the build tree's
// copy, so that a program run where it was built finds its page too.
QUrl HelpPageUrl(const QString& programDir);

// The same for this running program.
QUrl HelpPageUrl();
