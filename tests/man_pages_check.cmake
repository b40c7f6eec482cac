# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Checks each manual page in PAGES with every groff warning on, renders it as a
# reader would (man -l, 80 columns), and fails on any warning or on a page
# without the sections that every page has. Run by ctest with -DPAGES=page;page.
set(ENV{MANWIDTH} 80)
set(ENV{LC_ALL} C.UTF-8)
foreach(page ${PAGES})
  get_filename_component(name ${page} NAME_WLE)
  # (man's own --warnings=all passes no warning through at all, so groff
  # itself is asked for every one: -ww.)
  foreach(command "groff;-man;-ww;-z;${page}" "man;--warnings;-l;${page}")
    execute_process(COMMAND ${command} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(rc OR NOT warnings STREQUAL "")
      message(FATAL_ERROR "${command} (exit ${rc}):\n${warnings}")
    endif()
  endforeach()
  foreach(part NAME SYNOPSIS DESCRIPTION "SEE ALSO" "${name} - " "--help")
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${page} renders without \"${part}\":\n${text}")
    endif()
  endforeach()
  message(STATUS "${page}: renders cleanly")
endforeach()
