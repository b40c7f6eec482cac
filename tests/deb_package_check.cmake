# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Builds the .deb (and its -dbgsym .ddeb) with CPack into a scratch folder
# and runs lintian on the .deb: any error or warning fails. Run by ctest with -DBUILD_DIR -DOUTPUT.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUTPUT}/*.deb)
file(GLOB symbols ${OUTPUT}/*-dbgsym_*.ddeb)  # the programs' symbols, split off as they are stripped
list(LENGTH debs count)
list(LENGTH symbols symbol_count)
if(rc OR NOT count EQUAL 1 OR NOT symbol_count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages and ${symbol_count} symbol packages (exit ${rc}):\n${out}")
endif()
# lintian leaves a cache file in TMPDIR: give it one of its own, removed after.
set(lintian_tmp ${OUTPUT}/lintian-tmp)
file(MAKE_DIRECTORY ${lintian_tmp})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${lintian_tmp}
                        lintian --fail-on error,warning --info --display-info ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${lintian_tmp})
message(STATUS "lintian ${debs}:\n${out}")
if(rc)
  message(FATAL_ERROR "lintian finds errors or warnings (exit ${rc}):\n${out}${err}")
endif()
