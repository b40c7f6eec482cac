// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/translations.h"

QUrl HelpPageUrl(const QString& programDir) {
  const QString webPage = QStringLiteral(QUEENS_HELP_URL);
  if (!webPage.isEmpty()) return QUrl(webPage);
  // The doc directory as seen from the program's directory, so that the
  // install prefix can change after the build (cmake --install --prefix).
  const QString installed =
      QDir::cleanPath(QDir(programDir).filePath(QStringLiteral(QUEENS_HELP_FROM_PROGRAM_DIR "/" QUEENS_HELP_FILE)));
  const QString built = QStringLiteral(QUEENS_HELP_BUILD_COPY);
  const bool useBuilt = !QFileInfo::exists(installed) && QFileInfo::exists(built);
  return QUrl::fromLocalFile(FileInTranslation(useBuilt ? built : installed, InstalledTranslation()));
}

QUrl HelpPageUrl() { return HelpPageUrl(QCoreApplication::applicationDirPath()); }
