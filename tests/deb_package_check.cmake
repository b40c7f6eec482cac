# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Builds the .deb with CPack into a scratch folder and runs lintian on it:
# any error or warning fails. Run by ctest with -DBUILD_DIR -DOUTPUT.
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUTPUT}/*.deb)
list(LENGTH debs count)
if(rc OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (exit ${rc}):\n${out}")
endif()
execute_process(COMMAND lintian --fail-on error,warning --info --display-info ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message(STATUS "lintian ${debs}:\n${out}")
if(rc)
  message(FATAL_ERROR "lintian finds errors or warnings (exit ${rc}):\n${out}${err}")
endif()
