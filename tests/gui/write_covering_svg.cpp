// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Writes one covering as SVG, to look at it in a browser:
//   write_covering_svg 8 /tmp/five.svg 0,0 1,0 5,1 0,3 4,4
//   chromium --headless --screenshot=/tmp/five.png --window-size=600,600 file:///tmp/five.svg
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "view/covering_svg.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_covering_svg SIDE FILE [COLUMN,ROW ...]\n");
    return 2;
  }
  std::vector<std::pair<int, int>> queens;
  for (int i = 3; i < argc; ++i) {
    int column = 0, row = 0;
    if (std::sscanf(argv[i], "%d,%d", &column, &row) != 2) {
      std::fprintf(stderr, "write_covering_svg: not a square: %s\n", argv[i]);
      return 2;
    }
    queens.emplace_back(column, row);
  }
  std::string error;
  if (!WriteCoveringSvg(std::atoi(argv[1]), queens, argv[2], error)) {
    std::fprintf(stderr, "write_covering_svg: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
