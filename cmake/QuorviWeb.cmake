# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition is built by emscripten, in a build tree of its own
# (<build>/web) configured from this same source with emscripten's
# toolchain: the core, the binding and the page. QUORVI_BUILD_WEB is
#   AUTO  (default) built where emscripten, node's acorn, the cells' face and
#         the tools that cut it are found;
#   ON    they must be there: configuring fails and names what is missing;
#   OFF   not built.
# Sets QUORVI_WEB_BUILT and QUORVI_WEB_EDITION (the edition's folder).

include(${CMAKE_CURRENT_LIST_DIR}/QuorviMissing.cmake)

set(QUORVI_BUILD_WEB AUTO CACHE STRING "Build the browser edition: AUTO, ON or OFF")
set_property(CACHE QUORVI_BUILD_WEB PROPERTY STRINGS AUTO ON OFF)
string(TOUPPER "${QUORVI_BUILD_WEB}" web_mode)
set(QUORVI_WEB_BUILT FALSE)
set(QUORVI_WEB_EDITION ${CMAKE_BINARY_DIR}/web/quorvi-web)

if(NOT web_mode STREQUAL "OFF")
  find_program(QUORVI_EMCMAKE emcmake)
  find_program(QUORVI_WEB_NODE NAMES nodejs node)
  # Debian's emscripten runs its JavaScript tools with node and finds acorn
  # in Debian's node modules, wherever the machine's node comes from.
  set(QUORVI_NODE_PATH /usr/share/nodejs CACHE PATH "Where node finds acorn (node-acorn)")
  set(web_missing)
  if(NOT QUORVI_EMCMAKE)
    list(APPEND web_missing emcmake)
  endif()
  if(NOT QUORVI_WEB_NODE)
    list(APPEND web_missing node)
  endif()
  if(NOT EXISTS ${QUORVI_NODE_PATH}/acorn/package.json)
    list(APPEND web_missing "${QUORVI_NODE_PATH}/acorn")
  endif()
  if(NOT EXISTS /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)
    list(APPEND web_missing "Liberation Sans")
  endif()
  # The face's subset is cut by Debian's python3 with fontTools and brotli.
  execute_process(COMMAND /usr/bin/python3 -c "import brotli, fontTools.subset" RESULT_VARIABLE web_fonttools
                  OUTPUT_QUIET ERROR_QUIET)
  if(NOT web_fonttools EQUAL 0)
    list(APPEND web_missing "python3's fontTools and brotli")
  endif()
  quorvi_report_missing(OPTION QUORVI_BUILD_WEB NEEDS "the browser edition needs"
                        SKIPPED "Browser edition: not built" MISSING ${web_missing}
                        PACKAGES emscripten node-acorn fonts-liberation2 python3-fonttools python3-brotli)
  if(NOT web_missing)
    set(QUORVI_WEB_BUILT TRUE)
  endif()
endif()

if(QUORVI_WEB_BUILT)
  message(STATUS "Browser edition: built into ${QUORVI_WEB_EDITION}")
  include(ExternalProject)
  # Its own make, not a child of ours: it is told how many jobs to run.
  cmake_host_system_information(RESULT web_jobs QUERY NUMBER_OF_LOGICAL_CORES)
  # Built for size (-Os): the core is what a first visit downloads most of
  # (its budget is 120 KiB compressed), while a press costs it microseconds
  # at any optimisation. The core's suites run under node on the same build,
  # so they test what the page ships.
  # The host's build flags (a distribution's hardening: stack protector,
  # _FORTIFY_SOURCE, relro) mean nothing to WebAssembly, and the first
  # breaks its link: the edition takes emscripten's own.
  set(web_env ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS --unset=LDFLAGS
              NODE_PATH=${QUORVI_NODE_PATH})
  ExternalProject_Add(quorvi_web_edition
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/web
    CONFIGURE_COMMAND ${web_env} ${QUORVI_EMCMAKE} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                      -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=${BUILD_TESTING}
                      -DCMAKE_CROSSCOMPILING_EMULATOR=${QUORVI_WEB_NODE} -DQUORVI_WERROR=${QUORVI_WERROR}
    BUILD_COMMAND ${web_env} ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel ${web_jobs}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  include(GNUInstallDirs)
  install(DIRECTORY ${QUORVI_WEB_EDITION}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvi-web COMPONENT web)
endif()
