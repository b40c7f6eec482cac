// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Which translation the user's languages choose, English included.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/translations.h"

namespace {

struct Choice {
  QStringList uiLanguages;  // as QLocale::uiLanguages() gives them, most wanted first
  const char* translation;  // empty: English
};

TEST(LanguageChoice, FirstLanguageTheProgramSpeaksWins) {
  const Choice choices[] = {
      {{QStringLiteral("de-DE"), QStringLiteral("de")}, "de"},
      {{QStringLiteral("de-AT")}, "de"},
      {{QStringLiteral("fr-CA"), QStringLiteral("fr")}, "fr"},
      {{QStringLiteral("pt-BR")}, "pt_BR"},
      {{QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN"), QStringLiteral("zh")}, "zh_CN"},
      {{QStringLiteral("ja-JP")}, "ja"},
      {{QStringLiteral("ko-KR"), QStringLiteral("ru-RU")}, "ru"},  // Korean has none: the next one
      {{QStringLiteral("en-US"), QStringLiteral("de-DE")}, ""},   // English asked for first
      {{QStringLiteral("en-GB")}, ""},
      {{QStringLiteral("C")}, ""},
      {{QStringLiteral("ko-KR")}, ""},
      {{}, ""},
  };
  for (const Choice& choice : choices) {
    const QString chosen = TranslationFor(choice.uiLanguages);
    EXPECT_EQ(chosen.toStdString(), choice.translation) << choice.uiLanguages.join(u',').toStdString();
  }
}

}  // namespace
