# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DEDITION=dir -DTEMPLATE=sw.js.in -DPROJECT_VERSION=x.y.z "-DLATER=a;b" -P make_service_worker.cmake
# Writes EDITION/sw.js: the list of every file of the edition (but itself
# and the face's licence, which no page asks for: every first visit would
# download it) and the release's name, its version and a digest of those
# files. The files in LATER are listed apart: the worker keeps them once a
# page asks for them, not at its install.
file(GLOB_RECURSE files RELATIVE ${EDITION} ${EDITION}/*)
list(REMOVE_ITEM files sw.js fonts/LICENCE)
list(SORT files)
set(digests)
set(names)
foreach(file IN LISTS files)
  file(SHA256 ${EDITION}/${file} digest)
  list(APPEND digests "${file}:${digest}")
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 QUORVI_WEB_DIGEST "${digests}")
string(SUBSTRING ${QUORVI_WEB_DIGEST} 0 12 QUORVI_WEB_DIGEST)
set(later_names)
foreach(file IN LISTS LATER)
  list(REMOVE_ITEM names "'${file}'")
  list(APPEND later_names "'${file}'")
endforeach()
list(JOIN names ",\n  " QUORVI_WEB_FILES)
set(QUORVI_WEB_FILES "[\n  ${QUORVI_WEB_FILES},\n]")
list(JOIN later_names ",\n  " QUORVI_WEB_LATER)
set(QUORVI_WEB_LATER "[\n  ${QUORVI_WEB_LATER},\n]")
configure_file(${TEMPLATE} ${EDITION}/sw.js @ONLY)
