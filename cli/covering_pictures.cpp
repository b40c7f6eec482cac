// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// The drawing lives in a module loaded only for --svg, so that Qt and the
// window's board drawing add nothing to the start of every other run.
#include "cli/covering_pictures.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <system_error>

#include "cli/output_file.h"
#include "cli/svg_module.h"

namespace {

using StartDrawing = decltype(&QueensSolveStartDrawing);
using DrawCovering = decltype(&QueensSolveDrawCovering);
DrawCovering drawCovering = nullptr;

// Loads the module, found from the program's own folder as it is installed
// (and as the build lays it out), and starts its drawing. Returns a reason, or "".
std::string LoadDrawing() {
  if (drawCovering != nullptr) return {};
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::string module = (program.parent_path() / QUEENS_SVG_MODULE_FROM_PROGRAM).lexically_normal().string();
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::string("cannot draw SVG pictures: ") + dlerror();
  const auto start = reinterpret_cast<StartDrawing>(dlsym(handle, "QueensSolveStartDrawing"));
  const auto draw = reinterpret_cast<DrawCovering>(dlsym(handle, "QueensSolveDrawCovering"));
  if (start == nullptr || draw == nullptr) return "cannot draw SVG pictures: " + module + " is not queens-solve's";
  start();
  drawCovering = draw;  // the module stays loaded for the rest of the run
  return {};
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
    if (fs::is_directory(path_)) return "cannot write '" + path_ + "': it is a folder (--list writes into a folder)";
    if (!parent.empty() && !fs::is_directory(parent, error))
      return "cannot write " + path_ + ": there is no folder " + parent.string();
    if (std::string refused = CheckOutputFile(path_); !refused.empty()) return refused;
  }
  return LoadDrawing();
}

std::string CoveringPictures::draw(int side, const std::vector<std::pair<int, int>>& queens) {
  std::string file = path_;
  if (folder_) {
    char name[32];
    std::snprintf(name, sizeof name, "%04ld.svg", ++drawn_);
    file = (std::filesystem::path(path_) / name).string();
  }
  std::vector<int> columnsAndRows;
  for (const auto& [column, row] : queens) columnsAndRows.insert(columnsAndRows.end(), {column, row});
  char error[512] = "";
  char* svg = nullptr;
  size_t svgSize = 0;
  if (drawCovering(side, columnsAndRows.data(), static_cast<int>(queens.size()), labels_ ? 1 : 0, &svg, &svgSize, error,
                   sizeof error) != 0)
    return error;
  std::string written = WriteOutputFile(file, std::string_view(svg, svgSize));
  std::free(svg);
  return written;
}
