// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Catches every address the window asks the desktop to open (web pages and
// local files) for as long as it lives, so that no browser starts in a test.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <vector>

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  UrlCatcher() {
    for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
  }
  ~UrlCatcher() override {
    for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  std::vector<QString> urls;

 public slots:
  void open(const QUrl& url) { urls.push_back(url.toString()); }

 private:
  static constexpr const char* kSchemes[] = {"http", "https", "file"};
};
