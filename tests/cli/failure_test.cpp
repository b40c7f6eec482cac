// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// queens-solve as a process where things go wrong: output that cannot be
// written, a reader that goes away, a queen limit with no covering, and
// signals during a search that would run for years. Each row is a shell
// script; its exit status and standard error are checked.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/cli/scratch_folder.h"

namespace {

// AddressSanitizer reserves terabytes of address space for its shadow, so a
// sanitized build runs without the limit.
#if defined(__SANITIZE_ADDRESS__)
const std::string kMemoryLimit;
#else
const std::string kMemoryLimit = "prlimit --as=200000000 ";
#endif

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SolveFailures, NeverReportedAsSuccess) {
  const std::string full = "queens-solve: cannot write output: No space left on device\n";
  struct Row {
    const char* name;
    std::string script;  // $EXE is queens-solve
    int status;
    std::string err;  // all of standard error
    std::string out;  // a line standard output must hold; empty: not looked at
  } rows[] = {
      {"a full disk under a listing", "$EXE --size 10 --list >/dev/full", 1, full, ""},
      // Would run for many minutes if the search went on after the first failed write.
      {"a full disk stops a long listing", "timeout -k 5 30 $EXE --size 14 --list >/dev/full", 1, full, ""},
      {"a full disk under the window search", "$EXE >/dev/full", 1, full, ""},
      {"a full disk under a report", "$EXE --size 9 --count --json >/dev/full", 1, full, ""},
      {"a closed pipe ends the listing by SIGPIPE",
       "timeout -k 5 30 $EXE --size 14 --list | head -n 1 >/dev/null; exit ${PIPESTATUS[0]}", 128 + SIGPIPE, "", ""},
      // The same when the parent ignores SIGPIPE: one behaviour, whoever starts it.
      {"a closed pipe with SIGPIPE ignored by the parent",
       "trap '' PIPE; timeout -k 5 30 $EXE --size 14 --list | head -n 1 >/dev/null; exit ${PIPESTATUS[0]}",
       128 + SIGPIPE, "", ""},
      {"a closed pipe after one byte of a long listing",
       "timeout -k 5 30 $EXE --size 16 --list | head -c1 >/dev/null; exit ${PIPESTATUS[0]}", 128 + SIGPIPE, "", ""},
      {"--min under a queen limit with no covering", "$EXE --size 10 --list --min --queens 3", 0, "",
       "no covering uses at most 3 queens"},
      {"--min --queens finds the fewest within the limit", "$EXE --size 10 --min --queens 6", 0, "", "fewest: 5 queens"},
      {"a count with no covering", "$EXE --size 14 --count --queens 2", 0, "", "no covering uses at most 2 queens"},
      // The signal comes a second in, once (--foreground: to the program
      // alone, as a terminal's Ctrl-C does); a search that does not stop is
      // killed 30 seconds later.
      {"SIGINT during --size 26 --min",
       "timeout --foreground -k 30 --preserve-status -s INT 1 $EXE --size 26 --min", 130, "queens-solve: stopped\n", ""},
      {"SIGTERM during --size 26 --count",
       "timeout --foreground -k 30 --preserve-status -s TERM 1 $EXE --size 26 --count", 143, "queens-solve: stopped\n",
       ""},
      {"--help into a full disk", "$EXE --help >/dev/full", 1, full, ""},
      {"--version into a full disk", "$EXE --version >/dev/full", 1, full, ""},
      // Refused at once, not read until memory runs out: under a limit of
      // 200 MB, and killed after 5 s if it does read.
      {"--sum /dev/zero under a memory limit", kMemoryLimit + "timeout -k 1 5 $EXE --sum /dev/zero", 2,
       "queens-solve: '/dev/zero' is not a regular file, so not a part\n", ""},
      {"--sum of a file past 1 MiB", "head -c 1048577 /dev/zero | tr '\\0' ' ' >big.json; $EXE --sum big.json", 2,
       "queens-solve: 'big.json' is larger than 1 MiB, so not a part\n", ""},
      // A FIFO with no writer: opening it for reading would wait for ever.
      {"--sum of a FIFO", "mkfifo part.json; timeout -k 1 5 $EXE --sum part.json", 2,
       "queens-solve: 'part.json' is not a regular file, so not a part\n", ""},
      // Names read from a pipe that stays open: the first SIGTERM ends it.
      {"SIGTERM while --sum - waits for names",
       "mkfifo names; (exec 3<>names; timeout --preserve-status -k 5 -s TERM 1 $EXE --sum - <names)", 143,
       "queens-solve: stopped\n", ""},
      {"an edited part is refused by name",
       "$EXE --size 7 --count --json --part 1/2 | sed 's/\"part\":\"1\\/2\"/\"part\":\"2\\/2\"/' >b.json; "
       "$EXE --size 7 --count --json --part 1/2 >a.json; $EXE --sum a.json b.json",
       2, "queens-solve: 'b.json' does not match its digest: it was changed after queens-solve wrote it\n", ""},
  };
  // The scripts decide about SIGPIPE themselves.
  std::signal(SIGPIPE, SIG_DFL);
  for (const Row& row : rows) {
    const ScratchFolder folder;
    const std::string script = folder.write("script", std::string("EXE='" QUEENS_SOLVE_PATH "'\n").append(row.script));
    const std::string out = folder.file("out"), err = folder.file("err");
    const std::string command = "cd " + folder.file("") + " && bash " + script + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << row.name;
    EXPECT_EQ(WEXITSTATUS(status), row.status) << row.name;
    EXPECT_EQ(Read(err), row.err) << row.name;
    const std::string lines = std::string("\n").append(Read(out));
    if (!row.out.empty()) {
      EXPECT_NE(lines.find(std::string("\n").append(row.out).append("\n")), std::string::npos) << row.name;
    }
    EXPECT_EQ(lines.find("fewest: 0"), std::string::npos) << row.name;
  }
}

}  // namespace
