// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve's --svg drawing, a module it loads only when --svg is given:
// Qt and the window's board drawing stay out of every other run's start.
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cli/svg_module.h"
#include "view/covering_svg.h"

extern "C" void QueensSolveStartDrawing() {
  if (QCoreApplication::instance() != nullptr) return;
  // Without a display (a server, a build), draw on Qt's offscreen platform;
  // an explicit QT_QPA_PLATFORM still wins.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "queens-solve";
  static char* argv[] = {name, nullptr};
  // Qt's remarks while it starts (no runtime folder on a server, say) are
  // not the user's business: the drawing's own failures are reported.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  // Kept for the rest of the run: a later --svg in the same process (the
  // tests) draws with it too.
  static QGuiApplication* const app = new QGuiApplication(argc, argv);
  qInstallMessageHandler(previous);
  (void)app;
}

extern "C" int QueensSolveDrawCovering(int side, const int* columnsAndRows, int queenCount, int labels, char** svg,
                                       size_t* svgSize, char* error, size_t errorSize) {
  std::vector<std::pair<int, int>> queens;
  for (int i = 0; i < queenCount; ++i) queens.emplace_back(columnsAndRows[2 * i], columnsAndRows[2 * i + 1]);
  std::string text, reason;
  if (DrawCoveringSvg(side, queens, text, reason, labels != 0)) {
    *svg = static_cast<char*>(std::malloc(text.size()));
    if (*svg != nullptr) {
      std::memcpy(*svg, text.data(), text.size());
      *svgSize = text.size();
      return 0;
    }
    reason = "cannot draw the picture: out of memory";
  }
  if (errorSize > 0) {
    std::strncpy(error, reason.c_str(), errorSize - 1);
    error[errorSize - 1] = '\0';
  }
  return 1;
}
