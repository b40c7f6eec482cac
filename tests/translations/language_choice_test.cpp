// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Which translation the user's languages choose, English included.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "app/translations.h"

namespace {

struct Choice {
  const char* messagesLocale;  // LC_ALL, LC_MESSAGES or LANG
  QStringList uiLanguages;     // as QLocale::uiLanguages() gives them, most wanted first
  const char* translation;     // empty: English
};

TEST(LanguageChoice, FirstLanguageTheProgramSpeaksWins) {
  const Choice choices[] = {
      {"de_DE.UTF-8", {QStringLiteral("de-DE"), QStringLiteral("de")}, "de"},
      {"de_AT.UTF-8", {QStringLiteral("de-AT")}, "de"},
      {"fr_CA.UTF-8", {QStringLiteral("fr-CA"), QStringLiteral("fr")}, "fr"},
      {"pt_BR.UTF-8", {QStringLiteral("pt-BR")}, "pt_BR"},
      {"zh_CN.UTF-8", {QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"), QStringLiteral("zh")}, "zh_CN"},
      {"ja_JP.UTF-8", {QStringLiteral("ja-JP")}, "ja"},
      {"ko_KR.UTF-8", {QStringLiteral("ko-KR"), QStringLiteral("ru-RU")}, "ru"},  // Korean has none: the next one
      {"en_US.UTF-8", {QStringLiteral("en-US"), QStringLiteral("de-DE")}, ""},   // English asked for first
      {"en_GB.UTF-8", {QStringLiteral("en-GB")}, ""},
      {"ko_KR.UTF-8", {QStringLiteral("ko-KR")}, ""},
      {"de_DE.UTF-8", {}, ""},
      // The C locale keeps English, even where LANGUAGE names a translated language.
      {"C", {QStringLiteral("de")}, ""},
      {"C.UTF-8", {QStringLiteral("de")}, ""},
      {"POSIX", {QStringLiteral("de")}, ""},
      {"", {QStringLiteral("de")}, ""},
  };
  for (const Choice& choice : choices) {
    const QString chosen = TranslationFor(QLatin1String(choice.messagesLocale), choice.uiLanguages);
    EXPECT_EQ(chosen.toStdString(), choice.translation)
        << choice.messagesLocale << " " << choice.uiLanguages.join(u',').toStdString();
  }
}

// The help page in the window's language, English where it has none.
TEST(LanguageChoice, HelpPageInTheWindowsLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"help.html", "help_de.html", "help_pt.html", "help_zh_CN.html"}) {
    QFile file(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
  }
  const struct {
    const char* translation;
    const char* page;
  } cases[] = {{"de", "help_de.html"}, {"pt_BR", "help_pt.html"}, {"zh_CN", "help_zh_CN.html"},
               {"fr", "help.html"},    {"", "help.html"},          {"zh_TW", "help.html"}};
  const QString english = dir.filePath(QStringLiteral("help.html"));
  for (const auto& c : cases)
    EXPECT_EQ(FileInTranslation(english, QLatin1String(c.translation)).toStdString(),
              dir.filePath(QLatin1String(c.page)).toStdString())
        << c.translation;
}

}  // namespace
