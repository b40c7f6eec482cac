// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Where the build embeds the program's .qm files.
const QString kOwnDirectory = QStringLiteral(":/i18n");
const QString kOwnName = QStringLiteral("queens");
QString installedTranslation;
}  // namespace

QString TranslationFor(const QString& messagesLocale, const QStringList& uiLanguages) {
  if (messagesLocale.isEmpty() || messagesLocale == QLatin1String("C") || messagesLocale == QLatin1String("POSIX") ||
      messagesLocale.startsWith(QLatin1String("C.")))
    return {};
  for (const QString& language : uiLanguages) {
    const QLocale locale(language);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return {};
    // One language at a time, so that a later one never beats English
    // (QTranslator::load given the whole list would skip English, which has
    // no file, and take the next).
    QTranslator probe;
    if (probe.load(locale, kOwnName, QStringLiteral("_"), kOwnDirectory))
      return QFileInfo(probe.filePath()).completeBaseName().section(u'_', 1);  // queens_pt_BR.qm -> pt_BR
  }
  return {};
}

QString FileInTranslation(const QString& englishFile, const QString& translation) {
  if (translation.isEmpty()) return englishFile;
  const QFileInfo english(englishFile);
  for (const QString& name : {translation, translation.section(u'_', 0, 0)}) {
    const QString translated =
        english.dir().filePath(english.completeBaseName() + u'_' + name + u'.' + english.suffix());
    if (QFileInfo::exists(translated)) return translated;
  }
  return englishFile;
}

QString InstalledTranslation() { return installedTranslation; }

QString InstallTranslations(QCoreApplication& app) {
  QString messagesLocale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messagesLocale = qEnvironmentVariable(variable);
    if (!messagesLocale.isEmpty()) break;
  }
  const QString name = TranslationFor(messagesLocale, QLocale::system().uiLanguages());
  installedTranslation = name;
  if (name.isEmpty()) return {};
  const QLocale locale(name);
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  auto* own = new QTranslator(&app);
  if (own->load(locale, kOwnName, QStringLiteral("_"), kOwnDirectory)) QCoreApplication::installTranslator(own);
  return name;
}
