// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Entry of the GUI tests: Qt's offscreen platform, so no display is needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "app/app_style.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef QUEENS_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", QUEENS_TEST_SCALE_FACTOR);  // a high-density screen
#endif
  // Qt wants a private runtime directory; make one (under TMPDIR, removed
  // at the end) rather than warn.
  std::unique_ptr<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/queens-tests-XXXXXX"));
    if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
  }
  // The window remembers its board size: in a scratch folder, never in the
  // user's own settings.
  // Each test program has a folder of its own: test mode alone would share
  // ~/.qttest between the programs that ctest runs side by side.
  QTemporaryDir config(QDir::tempPath() + QStringLiteral("/queens-tests-config-XXXXXX"));
  if (config.isValid()) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
  }
  QStandardPaths::setTestModeEnabled(true);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(new AppStyle);
  return RUN_ALL_TESTS();
}
