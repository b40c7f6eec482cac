// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/translations.h"

QUrl LocalHelpPageUrl(const QString& programDir) {
  // The data directory as seen from the program's directory, so that the
  // install prefix can change after the build (cmake --install --prefix).
  const QString installed =
      QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(QUEENS_HELP_FROM_PROGRAM_DIR "/" QUEENS_HELP_FILE)));
  const QString built = QStringLiteral(QUEENS_HELP_BUILD_COPY);
  const bool useBuilt = !QFileInfo::exists(installed) && QFileInfo::exists(built);
  return QUrl::fromLocalFile(FileInTranslation(useBuilt ? built : installed, InstalledTranslation()));
}

QUrl HelpPageUrl(const QString& programDir) {
  const QString webPage = QStringLiteral(QUEENS_HELP_URL);
  if (!webPage.isEmpty()) return QUrl(webPage);
  return LocalHelpPageUrl(programDir);
}

QUrl SitePageUrl(const QString& configuredSite, const QString& programDir) {
  if (!configuredSite.isEmpty()) return QUrl(configuredSite);
  QUrl about = LocalHelpPageUrl(programDir);
  about.setFragment(QStringLiteral("about"));
  return about;
}

QUrl HelpPageUrl() { return HelpPageUrl(QCoreApplication::applicationDirPath()); }

QUrl SitePageUrl() { return SitePageUrl(QStringLiteral(QUEENS_SITE_URL), QCoreApplication::applicationDirPath()); }
