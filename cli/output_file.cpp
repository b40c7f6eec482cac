// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// A rename replaces whatever has the name, a device or a folder's entry as
// well as a file: so the kind is checked first, and again just before the
// rename.
#include "cli/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

std::string SystemReason(const std::string& path, int error) {
  return "cannot write " + Quoted(path) + ": " + std::strerror(error);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO (a named pipe)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

struct Target {
  std::string path;     // the file written: path, or the file its link leads to
  bool exists = false;  // a regular file is there
  mode_t mode = 0;      // its permissions, when it exists
};

// Where writing path writes, or why it may not.
std::string FindTarget(const std::string& path, Target& target) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return SystemReason(path, errno);
    target = {path, false, 0};
    return {};
  }
  if (S_ISLNK(st.st_mode)) {
    if (::stat(path.c_str(), &st) != 0)
      return "cannot write " + Quoted(path) + ": it is a symbolic link to nothing (" + std::strerror(errno) +
             "); it is left as it is";
    if (!S_ISREG(st.st_mode))
      return "cannot write " + Quoted(path) + ": it is a symbolic link to " + KindOf(st.st_mode) +
             ", not to a regular file; it is left as it is";
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return SystemReason(path, errno);
    target = {resolved, true, st.st_mode & 07777};
    return {};
  }
  if (!S_ISREG(st.st_mode))
    return "cannot write " + Quoted(path) + ": it is " + KindOf(st.st_mode) + ", not a regular file; it is left as it is";
  target = {path, true, st.st_mode & 07777};
  return {};
}

// The permissions a plain redirection gives a new file.
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
  }();
  return mode;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string CheckOutputFile(const std::string& path) {
  Target target;
  return FindTarget(path, target);
}

std::string WriteOutputFile(const std::string& path, std::string_view content) {
  Target target;
  if (std::string error = FindTarget(path, target); !error.empty()) return error;
  const std::filesystem::path file(target.path);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::string name = file.filename().string();  // hidden, so that --sum and listings pass it over
  name.insert(0, 1, '.');
  name.append(".XXXXXX");
  std::string temporary = (folder / name).string();
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return SystemReason(path, errno);
  int error = 0;
  if (!WriteAll(fd, content) || ::fchmod(fd, target.exists ? target.mode : NewFileMode()) != 0 || ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) {
    // What stands there now, in case it changed during the writing.
    Target now;
    if (std::string changed = FindTarget(path, now); !changed.empty()) {
      ::unlink(temporary.c_str());
      return changed;
    }
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) error = errno;
  }
  if (error != 0) {
    ::unlink(temporary.c_str());
    return SystemReason(path, error);
  }
  return {};
}
