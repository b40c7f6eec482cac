# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Adds up the parts of a long count kept in the repository (PARTS, a folder)
# with SOLVE --sum, each part checked against its digest, and checks the total and the published terms it holds
# (TERMS: queens=coverings;...). A part lost, damaged or from another cut
# fails here, as does a --sum that no longer reads them. Run by ctest with
# -DSOLVE=... -DPARTS=... -DTOTAL=... -DTERMS=...
file(GLOB parts "${PARTS}/*.json")
execute_process(COMMAND ${SOLVE} --sum --json ${parts} RESULT_VARIABLE rc OUTPUT_VARIABLE sum ERROR_VARIABLE error)
if(rc)
  message(FATAL_ERROR "--sum of ${PARTS} failed (exit ${rc}): ${error}")
endif()
# Every kept part carries its digest (scripts/redigest-parts), so none goes unchecked.
if(NOT error STREQUAL "")
  message(FATAL_ERROR "--sum of ${PARTS} warns: ${error}")
endif()
string(JSON total GET "${sum}" total)
if(NOT total STREQUAL TOTAL)
  message(FATAL_ERROR "${PARTS} adds up to ${total}, not ${TOTAL}")
endif()
foreach(term ${TERMS})
  string(REPLACE "=" ";" pair "${term}")
  list(GET pair 0 queens)
  list(GET pair 1 expected)
  string(JSON found GET "${sum}" coverings ${queens})
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${PARTS}: ${found} coverings with ${queens} queens, not ${expected}")
  endif()
endforeach()
list(LENGTH parts count)
message(STATUS "${PARTS}: ${count} parts, ${total} coverings")
