// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Prints the help page URL that a program in the directory given as the only
// argument would open; the install check runs it on an installed prefix.
#include <cstdio>

#include "app/help_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: help_page_lookup PROGRAM_DIR\n", stderr);
    return 2;
  }
  std::puts(HelpPageUrl(QString::fromLocal8Bit(argv[1])).toString().toLocal8Bit().constData());
  return 0;
}
