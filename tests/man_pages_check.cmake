# Renders each manual page in PAGES as a reader would (man -l, 80 columns) with
# every groff warning on, and fails on any warning or on a page without the
# sections that every page has. Run by ctest with -DPAGES=page;page.
set(ENV{MANWIDTH} 80)
set(ENV{LC_ALL} C.UTF-8)
foreach(page ${PAGES})
  get_filename_component(name ${page} NAME_WLE)
  execute_process(COMMAND man --warnings=all -l ${page} RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
  if(rc OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man -l ${page} (exit ${rc}):\n${warnings}")
  endif()
  foreach(part NAME SYNOPSIS DESCRIPTION "SEE ALSO" "${name} - " "--help")
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${page} renders without \"${part}\":\n${text}")
    endif()
  endforeach()
  message(STATUS "${page}: renders cleanly")
endforeach()
