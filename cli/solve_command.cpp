// SPDX-FileCopyrightText: 2026 The Queens developers
// SPDX-License-Identifier: MIT
// Parses the command line and hands it to the window search or the engine.
#include "cli/solve_command.h"

#include <cerrno>
#include <optional>

#include "cli/part_check.h"
#include "cli/solve_options.h"
#include "cli/window_search.h"

int RunSolveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SolveEnvironment& env) {
  SolveOptions o;
  errno = 0;  // a write that fails says why
  if (const std::optional<int> answered = ParseSolveOptions(args, o, out, err)) {
    // --help or --version printed, or a refusal.
    if (*answered == 0 && !out.flush()) return ReportWriteFailure(errno, err);
    return *answered;
  }
  int status = 0;
  if (!o.checkFile.empty()) {
    status = RunPartCheck(o, out, err);
  } else if (!o.verifyFile.empty()) {
    status = RunPartVerify(o, out, err, env);
  } else {
    std::optional<CoveringPictures> pictures;
    if (!o.svg.empty()) {
      pictures.emplace(o.svg, !o.firstOnly, o.svgLabels);
      if (const std::string error = pictures->prepare(); !error.empty()) {
        err << "queens-solve: " << error << '\n';
        return 1;
      }
    }
    CoveringPictures* drawing = pictures ? &*pictures : nullptr;
    if (o.windowSearch()) {
      status = RunWindowSearch(o, out, err, env.stop, drawing);
      if (status == 0 && env.stop != nullptr && env.stop->load()) status = ReportStopped(env, out, err);
    } else {
      status = RunCoverCommand(o, out, err, env, drawing);
    }
  }
  if (status == 1) return status;  // the write failure is reported already
  errno = 0;
  if (!out.flush()) return ReportWriteFailure(errno, err);
  return status;
}
