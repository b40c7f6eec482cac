// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// Writes, for the web page's build, the names the desktop gives its edit
// commands (undo, redo, copy, paste) in each language, from Qt's own
// translations: the page's buttons for them are named as a Linux desktop
// names them. `page_qt_texts OUTPUT.json LANG...` (LANG as in queens_LANG.ts).
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

// The texts of Qt's line edit menu that the page shows, with their mnemonics.
constexpr const char* EditTexts[] = {"&Undo", "&Redo", "&Copy", "&Paste"};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: page_qt_texts OUTPUT.json LANG...\n");
    return 2;
  }
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  nlohmann::json texts;
  for (const char* source : EditTexts) texts["en"][std::string("QLineEdit|") + source] = source;
  for (const QString& language : args.mid(2)) {
    QTranslator translator;
    if (!translator.load(QStringLiteral("qtbase_") + language, folder)) {
      std::fprintf(stderr, "page_qt_texts: no qtbase_%s.qm in %s (Debian: qt6-translations-l10n)\n",
                   qPrintable(language), qPrintable(folder));
      return 1;
    }
    for (const char* source : EditTexts) {
      const QString text = translator.translate("QLineEdit", source);
      texts[language.toStdString()][std::string("QLineEdit|") + source] = (text.isEmpty() ? QString::fromUtf8(source) : text).toStdString();
    }
  }
  QFile out(args[1]);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(args[1]));
    return 1;
  }
  out.write(QByteArray::fromStdString(texts.dump(1)));
  return out.flush() ? 0 : 1;
}
