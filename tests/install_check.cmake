# Installs the build into a scratch prefix and checks that everything a
# desktop needs is there and valid. Run by ctest with -DBUILD_DIR and -DPREFIX.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(id com.example.queens)
foreach(f bin/queens bin/queens-solve
          share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
          share/icons/hicolor/32x32/apps/${id}.png share/icons/hicolor/48x48/apps/${id}.png
          share/icons/hicolor/scalable/apps/${id}.svg)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(check "desktop-file-validate;${PREFIX}/share/applications/${id}.desktop"
              "appstreamcli;validate;--no-net;--pedantic;${PREFIX}/share/metainfo/${id}.metainfo.xml")
  execute_process(COMMAND ${check} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc)
    message(FATAL_ERROR "${check}:\n${out}")
  endif()
endforeach()
message(STATUS "installed and valid: ${PREFIX}")
