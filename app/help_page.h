// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Where the help picture (and F1) and the site picture send the user: the
// program's own help page, a local file that is there offline, unless the
// build names web pages instead.
#pragma once

#include <QUrl>

class QString;

// The help page installed with the program file in programDir: in the
// program's data directory of programDir's prefix, or failing that the build
// tree's copy, so that a program run where it was built finds its page too.
QUrl LocalHelpPageUrl(const QString& programDir);

// The help page for the program file in programDir: the web page the build
// names (QUEENS_HELP_URL) if it names one, otherwise the local page.
QUrl HelpPageUrl(const QString& programDir);

// The page the site picture opens: the project's web site if the build names
// one (configuredSite, QUEENS_SITE_URL), otherwise the About section of the
// local help page (the version, the licence, the published numbers the
// results are checked against).
QUrl SitePageUrl(const QString& configuredSite, const QString& programDir);

// The same two for this running program and this build's settings.
QUrl HelpPageUrl();
QUrl SitePageUrl();
