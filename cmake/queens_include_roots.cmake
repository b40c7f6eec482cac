# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
# Include roots that keep the libraries apart in the build, not only in the
# folders: a library's headers are included as "folder/header.h", and each
# library offers its users a root that holds its own folder alone, so that
# a library reaches another's headers only by linking it. What lies in a
# folder's internal/ is reachable from that library alone.

# Gives `target`, a library built from the current source folder, its
# include root (INTERFACE for a header-only library, PUBLIC otherwise).
function(queens_own_include_root target)
  set(_folder ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(_name ${_folder} NAME)
  set(_roots ${PROJECT_BINARY_DIR}/include-roots)
  get_target_property(_type ${target} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    set(_scope INTERFACE)
  else()
    set(_scope PUBLIC)
  endif()
  if(NOT IS_DIRECTORY ${_folder}/internal)
    file(MAKE_DIRECTORY ${_roots}/${_name})
    file(CREATE_LINK ${_folder} ${_roots}/${_name}/${_name} SYMBOLIC)
    target_include_directories(${target} ${_scope} ${_roots}/${_name})
    return()
  endif()
  # The users' root links the folder's own headers one by one, and not
  # internal/; the library's own root links the whole folder.
  file(REMOVE_RECURSE ${_roots}/${_name})
  file(MAKE_DIRECTORY ${_roots}/${_name}/${_name} ${_roots}/${_name}-own)
  file(GLOB _headers CONFIGURE_DEPENDS ${_folder}/*.h)
  foreach(_header IN LISTS _headers)
    get_filename_component(_file ${_header} NAME)
    file(CREATE_LINK ${_header} ${_roots}/${_name}/${_name}/${_file} SYMBOLIC)
  endforeach()
  file(CREATE_LINK ${_folder} ${_roots}/${_name}-own/${_name} SYMBOLIC)
  target_include_directories(${target} ${_scope} ${_roots}/${_name} PRIVATE ${_roots}/${_name}-own)
endfunction()

# The programs of the current source folder include its headers as
# "folder/header.h" too, and reach other folders by linking their libraries.
function(queens_programs_include_root)
  get_filename_component(_name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(_root ${PROJECT_BINARY_DIR}/include-roots/${_name})
  file(MAKE_DIRECTORY ${_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${_root}/${_name} SYMBOLIC)
  include_directories(${_root})
endfunction()
