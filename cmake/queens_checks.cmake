# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Configure-time checks that keep the libraries apart: the puzzle core and
# the engine are plain C++, and the window never takes in the engine (while
# queens-solve may link the board's drawing with the engine).

# Fails the configure step when a source or header under `folder` includes a
# Qt header: <QWidget>, <QtCore/qglobal.h>, or the lower-case <qglobal.h>.
function(queens_forbid_qt folder)
  file(GLOB_RECURSE _sources ${folder}/*.h ${folder}/*.cpp)
  foreach(_src IN LISTS _sources)
    file(STRINGS ${_src} _qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q|q[A-Za-z0-9_]*\\.h[>\"])")
    if(_qt_includes)
      message(FATAL_ERROR "${folder} must not include Qt: ${_src}: ${_qt_includes}")
    endif()
  endforeach()
endfunction()

# Fails the configure step when a source under one of `folders` includes a
# header of engine/ other than its entry point.
function(queens_engine_entry_only)
  foreach(_folder IN LISTS ARGN)
    file(GLOB_RECURSE _sources ${_folder}/*.h ${_folder}/*.cpp)
    foreach(_src IN LISTS _sources)
      file(STRINGS ${_src} _engine_includes REGEX "#[ \t]*include[ \t]*\"engine/")
      list(FILTER _engine_includes EXCLUDE REGEX "\"engine/queens_engine\\.h\"")
      if(_engine_includes)
        message(FATAL_ERROR "${_src} includes an inner header of the engine (use engine/queens_engine.h): ${_engine_includes}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Every target that `target` links, directly or through others, into the
# variable named by `out`.
function(_queens_link_closure target out)
  set(_seen ${${out}})
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _t)
    if(NOT TARGET ${_t} OR _t IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_type ${_t} TYPE)
    set(_libs)
    if(NOT _type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(_direct ${_t} LINK_LIBRARIES)
      if(_direct)
        list(APPEND _libs ${_direct})
      endif()
    endif()
    get_target_property(_interface ${_t} INTERFACE_LINK_LIBRARIES)
    if(_interface)
      list(APPEND _libs ${_interface})
    endif()
    foreach(_lib IN LISTS _libs)
      # $<LINK_ONLY:x> and similar wrappers: keep the name inside.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" _lib "${_lib}")
      list(APPEND _todo ${_lib})
    endforeach()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(_queens_targets_in dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _queens_targets_in(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# Fails the configure step when a target that is or links one of the
# window's targets (the arguments after `engine`) also links `engine`.
function(queens_check_window_without_engine engine)
  set(_window ${ARGN})
  _queens_targets_in(${PROJECT_SOURCE_DIR} _all)
  foreach(_t IN LISTS _all)
    set(_closure)
    _queens_link_closure(${_t} _closure)
    set(_is_window FALSE)
    foreach(_w IN LISTS _window)
      if(_w IN_LIST _closure)
        set(_is_window TRUE)
      endif()
    endforeach()
    if(_is_window AND engine IN_LIST _closure)
      list(JOIN _window ", " _names)
      message(FATAL_ERROR "${_t} belongs to the window (it is or links one of ${_names}) and must not link ${engine}")
    endif()
  endforeach()
endfunction()

# Fails the configure step unless `target` links each of the arguments after
# it, directly or through others: the links a check above must let through.
function(queens_check_links target)
  set(_closure)
  _queens_link_closure(${target} _closure)
  foreach(_lib IN LISTS ARGN)
    if(NOT _lib IN_LIST _closure)
      message(FATAL_ERROR "${target} should link ${_lib}")
    endif()
  endforeach()
endfunction()

# Every program and shared library defined in `folder` and the folders below
# it, as $<TARGET_FILE:...> expressions, into the variable named by `out`.
function(queens_built_binaries folder out)
  set(_files)
  set(_todo ${folder})
  while(_todo)
    list(POP_FRONT _todo _dir)
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t IN LISTS _targets)
      get_target_property(_type ${_t} TYPE)
      if(_type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
        list(APPEND _files $<TARGET_FILE:${_t}>)
      endif()
    endforeach()
    get_property(_subdirs DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _todo ${_subdirs})
  endwhile()
  set(${out} ${_files} PARENT_SCOPE)
endfunction()
