# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Reads the dynamic section of each program in PROGRAMS with readelf and fails
# on a run path entry the loader would take from wherever the program is
# started: an empty entry (read as the current folder) or a relative one.
# $ORIGIN, the program's own folder, is allowed. Run by ctest with
# -DREADELF=... -DPROGRAMS=a;b;c.
set(ENV{LC_ALL} C)
set(checked 0)
foreach(program ${PROGRAMS})
  execute_process(COMMAND ${READELF} -d ${program} RESULT_VARIABLE rc OUTPUT_VARIABLE section ERROR_VARIABLE error)
  if(rc)
    message(FATAL_ERROR "${READELF} -d ${program} (exit ${rc}): ${error}")
  endif()
  string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^]\n]*\\]" lines "${section}")
  foreach(line ${lines})
    string(REGEX REPLACE "^.*\\[([^]]*)\\]$" "\\1" path "${line}")
    # Split on ':' by hand: an empty entry must stay in the list.
    string(REPLACE ":" "|:|" marked "|${path}|")
    string(REPLACE "|:|" ";" entries "${marked}")
    foreach(entry IN LISTS entries)
      string(REPLACE "|" "" entry "${entry}")
      if(entry STREQUAL "")
        message(FATAL_ERROR "${program}: an empty run path entry (the current folder) in [${path}]")
      elseif(NOT entry MATCHES "^(/|\\$ORIGIN(/|$)|\\$\\{ORIGIN\\}(/|$))")
        message(FATAL_ERROR "${program}: a relative run path entry '${entry}' in [${path}]")
      endif()
    endforeach()
  endforeach()
  math(EXPR checked "${checked} + 1")
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no program to check")
endif()
message(STATUS "${checked} programs: no run path entry relative to the current folder")
