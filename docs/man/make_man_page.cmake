# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Writes one manual page with help2man from a program's --help and --version.
# Run by the build with -DHELP2MAN -DPROGRAM -DSECTION -DSUMMARY -DINCLUDE
# -DVERSION -DOUTPUT. A program without --version yet gets the project's
# version number, so that the page is still made from its --help.
set(ENV{QT_QPA_PLATFORM} offscreen)  # the window program answers without a display anyway
set(ENV{ASAN_OPTIONS} detect_leaks=0)  # sanitizer builds run the programs here too
execute_process(COMMAND ${PROGRAM} --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET)
set(version_args)
if(rc OR out STREQUAL "")
  message(STATUS "${PROGRAM} has no --version; its manual page says version ${VERSION}")
  set(version_args --version-string=${VERSION})
endif()
execute_process(COMMAND ${HELP2MAN} --no-info --section=${SECTION} --name=${SUMMARY} --include=${INCLUDE}
                        ${version_args} --output=${OUTPUT}.new ${PROGRAM}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc)
  message(FATAL_ERROR "help2man failed for ${PROGRAM}:\n${err}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
