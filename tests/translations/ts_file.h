// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The texts of one translations/queens_*.ts file, read with Qt alone.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

struct TsMessage {
  QString context;
  QString source;
  QString translation;  // of a text with plural forms, the longest form
};

struct TsFile {
  QString name;  // "de", "pt_BR": the part of queens_de.ts after the underscore
  QList<TsMessage> messages;
};

inline TsFile ReadTsFile(const QString& path) {
  TsFile ts;
  ts.name = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return ts;
  QXmlStreamReader xml(&file);
  QString context;
  TsMessage message;
  bool plural = false;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
      ts.messages.append(message);
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    const auto element = xml.name();
    if (element == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (element == QLatin1String("message")) {
      message = {context, {}, {}};
      plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (element == QLatin1String("source")) {
      message.source = xml.readElementText();
    } else if (element == QLatin1String("translation") && !plural) {
      message.translation = xml.readElementText();
    } else if (element == QLatin1String("numerusform")) {  // a plural form, within the translation
      const QString form = xml.readElementText();
      if (form.size() > message.translation.size()) message.translation = form;
    }
  }
  return ts;
}
