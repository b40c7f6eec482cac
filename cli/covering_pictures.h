// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// --svg: the coverings queens-solve finds, drawn as SVG pictures by the
// window's own board drawing.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CoveringPictures {
 public:
  // In a folder, each covering gets its own numbered file (0001.svg, 0002.svg,
  // ...); otherwise path is the file of the one covering drawn.
  // labels: the files' and ranks' names beside the board.
  CoveringPictures(std::string path, bool folder, bool labels = false)
      : path_(std::move(path)), folder_(folder), labels_(labels) {}

  // Loads the drawing module and starts Qt's drawing (on the offscreen
  // platform when there is no display) and makes the folder, or checks that the file's folder exists, so that a
  // bad path fails before a long search. Returns a one-line reason, or "".
  std::string prepare();
  // Draws one covering of a side × side board: queens as (column, row),
  // 0-based, row 0 at the top. Returns a one-line reason, or "".
  std::string draw(int side, const std::vector<std::pair<int, int>>& queens);

 private:
  std::string path_;
  bool folder_;
  bool labels_;
  long drawn_ = 0;
};
