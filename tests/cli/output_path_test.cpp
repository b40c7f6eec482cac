// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// --svg never writes in the place of something that is not a regular file:
// each such thing is refused on one line with status 1 and left as it was; a
// symbolic link to a regular file is followed, and stays a link.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/cli/scratch_folder.h"
#include "tests/cli/solve_runner.h"

namespace {

namespace fs = std::filesystem;

std::string Content(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What stands at path, without following a link: its kind, device number,
// link target and content, to compare before and after.
std::string Describe(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "nothing";
  if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
  if (S_ISFIFO(st.st_mode)) return "fifo";
  if (S_ISSOCK(st.st_mode)) return "socket";
  if (S_ISCHR(st.st_mode))
    return "character device " + std::to_string(major(st.st_rdev)) + "," + std::to_string(minor(st.st_rdev));
  if (S_ISDIR(st.st_mode)) {
    std::string names = "folder:";
    for (const auto& entry : fs::directory_iterator(path)) names.append(" ").append(entry.path().filename().string());
    return names;
  }
  return "file: " + Content(path);
}

// A socket bound at path; it stays as long as the descriptor is open, which
// the test leaves to the end of the process.
bool MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || path.size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

TEST(OutputPath, WhatIsNotARegularFileIsRefusedOnOneLineAndLeftAsItWas) {
  struct Row {
    const char* name;
    std::vector<std::string> args;  // --svg PATH added; PATH in the scratch folder
    const char* path;
    std::function<bool(const ScratchFolder&)> make;  // what stands there; false: cannot be made here
    const char* what;                                // the refusal names it
    const char* node;  // the node that must stay as it was (empty: the path itself)
    const char* named = "";  // the path the refusal names (empty: the path itself)
  } rows[] = {
      {"a FIFO", {"--size", "5"}, "pipe", [](const ScratchFolder& s) { return ::mkfifo(s.file("pipe").c_str(), 0644) == 0; },
       "a FIFO", ""},
      {"a device node (as /dev/null)", {"--size", "5"}, "null",
       [](const ScratchFolder& s) { return ::mknod(s.file("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       "a character device", ""},
      {"a folder", {"--size", "5"}, "folder",
       [](const ScratchFolder& s) {
         fs::create_directory(s.file("folder"));
         s.write("folder/inside", "kept\n");
         return true;
       },
       "a folder", ""},
      {"a socket", {"--size", "5"}, "socket", [](const ScratchFolder& s) { return MakeSocket(s.file("socket")); },
       "a socket", ""},
      {"a symbolic link to a FIFO", {"--size", "5"}, "link",
       [](const ScratchFolder& s) {
         return ::mkfifo(s.file("pipe").c_str(), 0644) == 0 && ::symlink("pipe", s.file("link").c_str()) == 0;
       },
       "a symbolic link to a FIFO", "pipe"},
      {"a symbolic link to nothing", {"--size", "5"}, "link",
       [](const ScratchFolder& s) { return ::symlink("missing.svg", s.file("link").c_str()) == 0; },
       "a symbolic link to nothing", ""},
      {"a device named as the first picture of --svg DIR", {"--size", "5", "--list"}, "pictures",
       [](const ScratchFolder& s) {
         fs::create_directory(s.file("pictures"));
         return ::mknod(s.file("pictures/0001.svg").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
       },
       "a character device", "pictures/0001.svg", "pictures/0001.svg"},
  };
  std::string skipped;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScratchFolder scratch;
    if (!row.make(scratch)) {
      skipped.append(skipped.empty() ? "" : "; ").append(row.name).append(" (").append(std::strerror(errno)).append(")");
      continue;
    }
    const std::string node = scratch.file(*row.node ? row.node : row.path);
    const std::string before = Describe(node), linkBefore = Describe(scratch.file(row.path));
    std::vector<std::string> args = row.args;
    args.insert(args.end(), {"--svg", scratch.file(row.path)});
    const Result r = Solve(args);
    EXPECT_EQ(r.status, 1);
    const auto lines = Lines(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    const std::string named = scratch.file(*row.named ? row.named : row.path);
    EXPECT_NE(lines[0].find("cannot write '" + named + "': it is " + row.what), std::string::npos)
        << lines[0];
    EXPECT_EQ(Describe(node), before);
    EXPECT_EQ(Describe(scratch.file(row.path)), linkBefore);
    if (std::string(row.path) == "pictures") {
      EXPECT_EQ(Describe(scratch.file("pictures")), "folder: 0001.svg") << "nothing written after the refusal";
    }
  }
  // The other rows ran; a device node needs root (mknod).
  if (!skipped.empty()) GTEST_SKIP() << "rows that cannot be made here, not run: " << skipped;
}

TEST(OutputPath, ALinkToARegularFileIsFollowedAndStaysALink) {
  ScratchFolder scratch;
  const std::string old = scratch.write("old.svg", "an old picture\n");
  ::chmod(old.c_str(), 0640);
  ASSERT_EQ(::symlink("old.svg", scratch.file("link.svg").c_str()), 0);
  const Result r = Solve({"--size", "5", "--svg", scratch.file("link.svg")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Describe(scratch.file("link.svg")), "link to old.svg");
  const std::string picture = Content(old);
  EXPECT_NE(picture.find("<svg"), std::string::npos);
  EXPECT_NE(picture.rfind("</svg>"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(old.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u) << "the permissions of the file replaced";
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(scratch.file(""))) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"link.svg", "old.svg"})) << "no temporary file left";
}

TEST(OutputPath, AFullDiskGivesTheSystemsReasonAndLeavesNoFile) {
  ScratchFolder scratch;
  const std::string small = scratch.file("small");
  fs::create_directory(small);
  if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=12k") != 0)
    GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(errno) << "; needs root)";
  {
    std::ofstream fill(small + "/fill");
    fill << std::string(8192, 'x');
  }
  const Result r = Solve({"--size", "5", "--svg", small + "/five.svg"});
  const std::string listing = Describe(small);
  ::umount(small.c_str());
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Lines(r.err), std::vector<std::string>{"queens-solve: cannot write '" + small +
                                                   "/five.svg': " + std::strerror(ENOSPC)});
  EXPECT_EQ(listing, "folder: fill");
}

}  // namespace
