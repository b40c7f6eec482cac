// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Entry of the GUI tests: Qt's offscreen platform, so no display is needed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>

#include "app/app_style.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef QUEENS_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", QUEENS_TEST_SCALE_FACTOR);  // a high-density screen
#endif
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // Qt wants a private runtime directory; make one rather than warn.
    char dir[] = "/tmp/queens-tests-XXXXXX";
    if (mkdtemp(dir) != nullptr) qputenv("XDG_RUNTIME_DIR", dir);
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setStyle(new AppStyle);
  const int result = RUN_ALL_TESTS();
  QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).removeRecursively();
  return result;
}
