#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test through
# CTest: every group of tests is asked for (QUORVI_TEST_<GROUP>=ON), so a
# tool that did not install fails the configure instead of skipping tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
# Each script keeps its own tree (run.sh build-run/, package.sh build-deb/),
# so switching between them rebuilds nothing.
groups=()
for group in X11 A11Y WAYLAND PDF PACKAGING FORMAT TIDY WEB WEB_FIREFOX WEB_WEBKIT; do groups+=("-DQUORVI_TEST_$group=ON"); done
"$root/scripts/build.sh" "$root/build-test" -DQUORVI_WERROR=$werror -DBUILD_TESTING=ON -DQUORVI_BUILD_BENCH=ON \
  -DQUORVI_BUILD_WEB=ON "${groups[@]}"
# The browser tests' accessibility checker, which Debian lacks: from npm,
# exactly the version the lockfile pins.
mkdir -p "$root/build-test/npm"
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$root/build-test/npm/"
(cd "$root/build-test/npm" && npm ci --no-audit --no-fund --loglevel=error)
ctest --test-dir "$root/build-test" --output-on-failure --no-tests=error -j "$(nproc 2>/dev/null || echo 2)"

# A build for a system without the X11 libraries leaves out the program's
# X11 code: its window's tests run offscreen and under Weston, and it must not
# need libxcb.
"$root/scripts/build.sh" "$root/build-nox11" -DQUORVI_WERROR=$werror -DBUILD_TESTING=ON -DQUORVI_X11=OFF \
  -DQUORVI_BUILD_WEB=OFF -DQUORVI_TEST_WAYLAND=ON -DQUORVI_TEST_X11=OFF -DQUORVI_TEST_A11Y=OFF \
  -DQUORVI_TEST_PACKAGING=OFF -DQUORVI_TEST_FORMAT=OFF -DQUORVI_TEST_TIDY=OFF -DQUORVI_TEST_WEB=OFF
ctest --test-dir "$root/build-nox11" --output-on-failure --no-tests=error -j "$(nproc 2>/dev/null || echo 2)"

# Another tree runs the core suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, so any memory or undefined-behaviour error fails
# the run. With clang (setup.sh installs it) the core is also checked for
# 8-bit counters that silently wrap, and the fuzz targets are built and replay
# their committed seeds; without it, gcc's sanitizers still run the suite.
sanitized=(-DQUORVI_SANITIZE=ON -DQUORVI_BUILD_APP=OFF -DQUORVI_BUILD_BENCH=OFF -DQUORVI_BUILD_WEB=OFF)
if command -v clang++ >/dev/null; then
  sanitized+=(-DCMAKE_CXX_COMPILER=clang++ -DQUORVI_FUZZ=ON)
fi
"$root/scripts/build.sh" "$root/build-asan" "${sanitized[@]}"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
