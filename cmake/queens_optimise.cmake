# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# queens_optimise_across_files(TARGET): link-time optimisation of TARGET in
# Release builds, where the compiler offers it, so that calls between its
# files on the hot path can be inlined.
include_guard(GLOBAL)
include(CheckIPOSupported)

function(queens_optimise_across_files target)
  check_ipo_supported(RESULT supported OUTPUT message LANGUAGES CXX)
  if(supported)
    set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endfunction()
