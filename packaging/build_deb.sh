#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the program as Debian builds its packages, with the flags of
# dpkg-buildflags and every hardening feature on (stack protector, fortified
# functions, read-only relocations bound at start), without tests or
# benchmarks, then makes the Debian package with CPack. Prints its path.
# Usage: build_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

# From the source folder, which the flags map to "." in the debug information.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags() { dpkg-buildflags --get "$1"; }
# Build type None: the compiler sees Debian's flags and nothing else. Like
# every build here it keeps assertions on.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" \
  -DBUILD_TESTING=OFF -DQUORVI_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

mkdir -p "$out"
rm -f "$out"/*.deb
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log" >&2; echo "cpack did not build the package" >&2; exit 1; }
ls "$out"/*.deb
