// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The files queens-solve writes (--svg): whole or not at all, and never in
// the place of something that is not a regular file.
#pragma once

#include <string>
#include <string_view>

// Whether path may be written: a name that is free, a regular file, or a
// symbolic link to a regular file (which is written, the link kept). A
// folder, a device, a FIFO, a socket, a link to one of these or a link to
// nothing is refused and left as it is. Returns a one-line reason, or "".
std::string CheckOutputFile(const std::string& path);

// Writes content to path as CheckOutputFile allows: into a new file beside
// it (or beside the file a link leads to), flushed to disk, then renamed
// over it, keeping the permissions of the file it replaces. Returns a
// one-line reason with the system's own, or "".
std::string WriteOutputFile(const std::string& path, std::string_view content);
