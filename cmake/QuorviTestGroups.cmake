# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests that need more than a compiler, Qt and GoogleTest (a display server,
# a screen reader, a compositor, a packaging tool, a linter) come in groups,
# one label each. A group's cache option QUORVI_TEST_<GROUP> is
#   AUTO  (default) its tests run where every tool the group needs is found;
#         elsewhere each of them reports itself skipped and names what is
#         missing, so a plain build on a bare machine runs green;
#   ON    the tools must be there: configuring fails and names what is
#         missing (scripts/test.sh, and so CI, asks for every group);
#   OFF   the group's tests are not configured at all (a package build,
#         which must not depend on what happens to be installed).
#
# quorvi_test_group(GROUP [PROGRAMS name...] [LIBEXEC name...]
#                   [PYTHON_MODULES module...] [PKG_CONFIG module...]
#                   [FILES pattern...] [PACKAGES package...])
#   declares the group and looks for what it needs. PROGRAMS are looked up on
#   PATH, LIBEXEC in /usr/libexec as well, PYTHON_MODULES are imported by
#   /usr/bin/python3, PKG_CONFIG modules are asked of pkg-config, FILES (absolute,
#   wildcards allowed) must match a file. PACKAGES name what to
#   install, for the messages. Sets QUORVI_TEST_<GROUP>_RUNS (the tests run)
#   and QUORVI_TEST_<GROUP>_CONFIGURED (the tests exist, run or skipped).
#
# quorvi_group_test(GROUP NAME name COMMAND command... [LABELS label...]
#                   [PROPERTIES prop value...])
#   adds a test of the group, labelled with the group's name in lower case
#   and the LABELS given, or, where the group's tools are missing, a stand-in
#   of the same name that reports itself skipped.

include(${CMAKE_CURRENT_LIST_DIR}/QuorviMissing.cmake)

function(quorvi_test_group group)
  cmake_parse_arguments(G "" "" "PROGRAMS;LIBEXEC;PYTHON_MODULES;PKG_CONFIG;FILES;PACKAGES" ${ARGN})
  set(QUORVI_TEST_${group} AUTO CACHE STRING "Tests of label ${group}: AUTO (where their tools are), ON or OFF")
  set_property(CACHE QUORVI_TEST_${group} PROPERTY STRINGS AUTO ON OFF)
  string(TOUPPER "${QUORVI_TEST_${group}}" mode)
  if(NOT mode MATCHES "^(AUTO|ON|OFF)$")
    message(FATAL_ERROR "QUORVI_TEST_${group} is '${QUORVI_TEST_${group}}': AUTO, ON or OFF")
  endif()
  set(runs FALSE)
  set(configured FALSE)
  set(missing)
  if(NOT mode STREQUAL "OFF")
    foreach(program IN LISTS G_PROGRAMS G_LIBEXEC)
      string(MAKE_C_IDENTIFIER "QUORVI_TOOL_${program}" variable)
      find_program(${variable} ${program} PATHS /usr/libexec NO_CACHE)
      if(NOT ${variable})
        list(APPEND missing ${program})
      endif()
    endforeach()
    if(G_PYTHON_MODULES)
      # The tests' scripts run Debian's own python3, which has the modules
      # Debian packages; another python3 earlier on PATH would not.
      find_program(QUORVI_TOOL_python3 python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CACHE)
      foreach(module IN LISTS G_PYTHON_MODULES)
        set(found 1)
        if(QUORVI_TOOL_python3)
          execute_process(COMMAND ${QUORVI_TOOL_python3} -c "import ${module}" RESULT_VARIABLE found
                          OUTPUT_QUIET ERROR_QUIET)
        endif()
        if(NOT found EQUAL 0)
          list(APPEND missing "python3 module ${module}")
        endif()
      endforeach()
    endif()
    if(G_PKG_CONFIG)
      find_package(PkgConfig QUIET)
      foreach(module IN LISTS G_PKG_CONFIG)
        string(MAKE_C_IDENTIFIER "QUORVI_PC_${module}" variable)
        set(${variable}_FOUND FALSE)
        if(PKG_CONFIG_FOUND)
          pkg_check_modules(${variable} QUIET ${module})
        endif()
        if(NOT ${variable}_FOUND)
          list(APPEND missing "pkg-config module ${module}")
        endif()
      endforeach()
    endif()
    foreach(pattern IN LISTS G_FILES)
      file(GLOB matches ${pattern})
      if(NOT matches)
        list(APPEND missing ${pattern})
      endif()
    endforeach()
    list(JOIN missing ", " missing_text)
    string(TOLOWER ${group} label)
    quorvi_report_missing(OPTION QUORVI_TEST_${group} NEEDS "the ${label} tests need"
                          SKIPPED "Tests of label ${label}: skipped" MISSING ${missing} PACKAGES ${G_PACKAGES})
    if(NOT missing)
      message(STATUS "Tests of label ${label}: configured")
      set(runs TRUE)
    endif()
    set(configured TRUE)
  endif()
  set(QUORVI_TEST_${group}_RUNS ${runs} PARENT_SCOPE)
  set(QUORVI_TEST_${group}_CONFIGURED ${configured} PARENT_SCOPE)
  list(JOIN G_PACKAGES " " packages_text)
  set_property(GLOBAL PROPERTY QUORVI_TEST_${group}_MISSING "${missing_text}")
  set_property(GLOBAL PROPERTY QUORVI_TEST_${group}_PACKAGES "${packages_text}")
  set_property(GLOBAL PROPERTY QUORVI_TEST_${group}_RUNS ${runs})
  set_property(GLOBAL PROPERTY QUORVI_TEST_${group}_CONFIGURED ${configured})
endfunction()

function(quorvi_group_test group)
  cmake_parse_arguments(T "" "NAME" "COMMAND;PROPERTIES;LABELS" ${ARGN})
  get_property(configured GLOBAL PROPERTY QUORVI_TEST_${group}_CONFIGURED)
  get_property(runs GLOBAL PROPERTY QUORVI_TEST_${group}_RUNS)
  if(NOT configured)
    return()
  endif()
  string(TOLOWER ${group} label)
  set(labels ${label} ${T_LABELS})
  set(properties ${T_PROPERTIES})
  if(runs)
    add_test(NAME ${T_NAME} COMMAND ${T_COMMAND})
    if(properties)
      set_tests_properties(${T_NAME} PROPERTIES ${properties})
    endif()
  else()
    # Exit status 77 is CTest's "skipped" (SKIP_RETURN_CODE): the message
    # says which tools to install.
    get_property(missing GLOBAL PROPERTY QUORVI_TEST_${group}_MISSING)
    get_property(packages GLOBAL PROPERTY QUORVI_TEST_${group}_PACKAGES)
    add_test(NAME ${T_NAME} COMMAND sh -c "echo \"$1\"; exit 77" sh
                                    "SKIPPED: ${T_NAME} needs ${missing} (label ${label}; Debian: ${packages})")
    set_tests_properties(${T_NAME} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${labels}")
endfunction()
