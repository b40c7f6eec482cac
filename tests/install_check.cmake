# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that everything a
# desktop needs is there and valid, and that the installed program finds its
# installed help page. Run by ctest with -DBUILD_DIR -DPREFIX -DBINDIR -DDOCDIR
# -DMANDIR -DHELP_FILE -DHELP_URL -DHELP_PAGE_LOOKUP.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(id com.example.queens)
set(files ${BINDIR}/queens ${BINDIR}/queens-solve
          share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
          share/icons/hicolor/scalable/apps/${id}.svg
          ${DOCDIR}/${HELP_FILE} ${MANDIR}/man6/queens.6 ${MANDIR}/man1/queens-solve.1)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND files share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()
foreach(f ${files})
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

# The help picture of the installed program opens the installed page, not the
# build tree's copy (which still exists beside this check).
execute_process(COMMAND ${HELP_PAGE_LOOKUP} ${PREFIX}/${BINDIR} RESULT_VARIABLE rc OUTPUT_VARIABLE url
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(HELP_URL)
  set(expected ${HELP_URL})
else()
  set(expected file://${PREFIX}/${DOCDIR}/${HELP_FILE})
endif()
if(rc OR NOT url STREQUAL expected)
  message(FATAL_ERROR "the installed program's help page is \"${url}\", not ${expected}")
endif()
file(READ ${PREFIX}/${DOCDIR}/${HELP_FILE} page)
string(FIND "${page}" "<h1>Queens</h1>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PREFIX}/${DOCDIR}/${HELP_FILE} is not the help page")
endif()
message(STATUS "installed and valid: ${PREFIX}")
