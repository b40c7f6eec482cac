// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The Qt application the drawing needs is made here, and only for --svg, so
// that every other run of queens-solve starts without it.
#include "cli/covering_pictures.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "view/covering_svg.h"

namespace {

void StartGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  // Without a display (a server, a build), draw on Qt's offscreen platform;
  // an explicit QT_QPA_PLATFORM still wins.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "queens-solve";
  static char* argv[] = {name, nullptr};
  // Kept for the rest of the run: a later --svg in the same process (the
  // tests) draws with it too.
  // Qt's remarks while it starts (no runtime folder on a server, say) are
  // not the user's business: the drawing's own failures are reported.
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication* const app = new QGuiApplication(argc, argv);
  qInstallMessageHandler(previous);
  (void)app;
}

}  // namespace

std::string CoveringPictures::prepare() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (folder_) {
    if (!fs::create_directory(path_, error) && !fs::is_directory(path_)) {
      if (!error) error = std::make_error_code(std::errc::not_a_directory);
      return "cannot make the folder " + path_ + ": " + error.message();
    }
  } else {
    const fs::path parent = fs::path(path_).parent_path();
    if (fs::is_directory(path_)) return "cannot write " + path_ + ": it is a folder (--list writes into a folder)";
    if (!parent.empty() && !fs::is_directory(parent, error))
      return "cannot write " + path_ + ": there is no folder " + parent.string();
  }
  StartGuiApplication();
  return {};
}

std::string CoveringPictures::draw(int side, const std::vector<std::pair<int, int>>& queens) {
  std::string file = path_;
  if (folder_) {
    char name[32];
    std::snprintf(name, sizeof name, "%04ld.svg", ++drawn_);
    file = (std::filesystem::path(path_) / name).string();
  }
  std::string error;
  if (!WriteCoveringSvg(side, queens, file, error)) return error;
  return {};
}
