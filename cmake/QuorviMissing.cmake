# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a part of the build that needs tools of its own (a group of tests, the
# browser edition) does when some are missing, under its AUTO/ON/OFF option.
#
# quorvi_report_missing(OPTION variable NEEDS text SKIPPED text
#                       [MISSING what...] [PACKAGES package...])
#   Nothing when nothing is MISSING. Otherwise, where the option is ON,
#   configuring fails: "<OPTION>=ON, but <NEEDS>: <what>, ... (Debian
#   packages: <PACKAGES>)"; elsewhere a status line says
#   "<SKIPPED>, missing <what>, ...". The caller decides what OFF means.
include_guard(GLOBAL)

function(quorvi_report_missing)
  cmake_parse_arguments(M "" "OPTION;NEEDS;SKIPPED" "MISSING;PACKAGES" ${ARGN})
  if(NOT M_MISSING)
    return()
  endif()
  list(JOIN M_MISSING ", " missing_text)
  list(JOIN M_PACKAGES " " packages_text)
  string(TOUPPER "${${M_OPTION}}" mode)
  if(mode STREQUAL "ON")
    message(FATAL_ERROR "${M_OPTION}=ON, but ${M_NEEDS}: ${missing_text} (Debian packages: ${packages_text})")
  endif()
  message(STATUS "${M_SKIPPED}, missing ${missing_text}")
endfunction()
