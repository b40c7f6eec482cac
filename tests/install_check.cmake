# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Installs the build into a scratch prefix and checks that everything a
# desktop needs is there and valid, and that the installed program finds its
# installed help page, with the doc folder gone as a distribution may leave it
# out. Run by ctest with -DBUILD_DIR -DPREFIX -DGAMESDIR -DDATADIR
# -DDOCDIR -DMANDIR -DHELP_FILE -DHELP_URL -DHELP_PAGE_LOOKUP.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "cmake --install failed")
endif()
set(id com.example.queens)
set(files ${GAMESDIR}/queens ${GAMESDIR}/queens-solve
          share/applications/${id}.desktop share/metainfo/${id}.metainfo.xml
          share/icons/hicolor/scalable/apps/${id}.svg
          ${DATADIR}/${HELP_FILE} ${MANDIR}/man6/queens.6.gz ${MANDIR}/man6/queens-solve.6.gz
          ${DOCDIR}/copyright ${DOCDIR}/changelog.gz)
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
file(READ ${PREFIX}/share/metainfo/${id}.metainfo.xml metainfo)
if(metainfo MATCHES "example\\.com|@[A-Z_]+@")
  message(FATAL_ERROR "the metainfo names a placeholder:\n${metainfo}")
endif()

# The help picture of the installed program opens the installed page, not the
# build tree's copy (which still exists beside this check), and does not
# depend on share/doc.
file(REMOVE_RECURSE ${PREFIX}/share/doc)
execute_process(COMMAND ${HELP_PAGE_LOOKUP} ${PREFIX}/${GAMESDIR} RESULT_VARIABLE rc OUTPUT_VARIABLE url
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(HELP_URL)
  set(expected ${HELP_URL})
else()
  set(expected file://${PREFIX}/${DATADIR}/${HELP_FILE})
endif()
if(rc OR NOT url STREQUAL expected)
  message(FATAL_ERROR "the installed program's help page is \"${url}\", not ${expected}")
endif()
file(READ ${PREFIX}/${DATADIR}/${HELP_FILE} page)
foreach(part "<h1>Queens</h1>" "id=\"about\"")
  string(FIND "${page}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PREFIX}/${DATADIR}/${HELP_FILE} is not the help page (no ${part})")
  endif()
endforeach()
# Every picture a help page shows is installed beside it, as the page names it.
file(GLOB installed_pages ${PREFIX}/${DATADIR}/help*.html)
foreach(installed_page ${installed_pages})
  file(READ ${installed_page} text)
  string(REGEX MATCHALL "<img [^>]*src=\"[^\"]+\"" images "${text}")
  if(NOT images)
    message(FATAL_ERROR "${installed_page} shows no picture")
  endif()
  foreach(image ${images})
    string(REGEX REPLACE ".*src=\"([^\"]+)\"" "\\1" src "${image}")
    if(NOT EXISTS ${PREFIX}/${DATADIR}/${src})
      message(FATAL_ERROR "${installed_page} shows ${src}, which is not installed")
    endif()
  endforeach()
endforeach()
message(STATUS "installed and valid: ${PREFIX}")
