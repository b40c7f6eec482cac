// queens-solve: count and list every covering of the board.
#include <iostream>

#include "cli/solve_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const int status = RunSolveCommand({argv + 1, argv + argc}, std::cout, std::cerr);
  std::cout.flush();
  return std::cout ? status : 1;
}
