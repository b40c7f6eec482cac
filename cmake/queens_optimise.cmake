# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Link-time optimisation where it pays. A library on a hot path
# (queens_optimise_across_files) is compiled in Release both as plain code and
# in the compiler's intermediate form, so that calls between its files can be
# inlined. Only the programs whose speed counts (queens_link_optimised) are
# optimised across files when they are linked; every other program that
# links the library, the tests above all, links the plain code and skips a
# whole optimisation of the library at each of its links.
include_guard(GLOBAL)
include(CheckIPOSupported)

function(queens_optimise_across_files library)
  # Asked once and kept in the cache: the libraries are set up in different folders.
  if(NOT DEFINED CACHE{QUEENS_IPO_SUPPORTED})
    check_ipo_supported(RESULT supported OUTPUT message LANGUAGES CXX)
    set(QUEENS_IPO_SUPPORTED ${supported} CACHE INTERNAL "The compiler offers link-time optimisation")
  endif()
  if(NOT QUEENS_IPO_SUPPORTED)
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${library} PRIVATE $<$<CONFIG:Release>:-flto=auto -ffat-lto-objects>)
    target_link_options(${library} INTERFACE
      $<$<CONFIG:Release>:$<IF:$<BOOL:$<TARGET_PROPERTY:QUEENS_LINK_OPTIMISED>>,-flto=auto,-fno-lto>>)
  else()
    # Other compilers: every program that links the library is optimised across files.
    set_property(TARGET ${library} PROPERTY INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
  endif()
endfunction()

# queens_link_optimised(PROGRAM...): these programs are optimised across the
# files of the libraries above when they are linked.
function(queens_link_optimised)
  foreach(program IN LISTS ARGN)
    set_property(TARGET ${program} PROPERTY QUEENS_LINK_OPTIMISED ON)
  endforeach()
endfunction()
