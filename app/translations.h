// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The window in the user's language: the program's own translation and Qt's,
// for the first of the user's languages that the program speaks.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The translation (a name such as "de" or "pt_BR", as in queens_de.qm) for
// the user's languages in order of preference; empty for English, which the
// texts are written in, and when none of them is translated. English ahead
// of a translated language wins, as the user asked for it first. In the C
// locale (messagesLocale, as LC_ALL, LC_MESSAGES or LANG name it) the texts
// stay English whatever the languages say, as gettext's do.
QString TranslationFor(const QString& messagesLocale, const QStringList& uiLanguages);

// A file in the translation's language beside englishFile, named as
// englishFile with the translation's name after an underscore
// (help.html -> help_pt_BR.html, or help_pt.html), if there is one;
// otherwise englishFile.
QString FileInTranslation(const QString& englishFile, const QString& translation);

// Installs the translation for the system's languages and Qt's own for the
// same language, so that standard texts (a spin box's menu) follow. Returns
// the translation's name, empty when the window stays in English.
QString InstallTranslations(QCoreApplication& app);

// The name InstallTranslations returned; empty before it is called.
QString InstalledTranslation();
