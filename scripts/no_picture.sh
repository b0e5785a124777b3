#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the browser edition's "NO!" pictures (src/web/page/no.png and
# no@2x.png) from the desktop's drawing, after a change to it; the test
# tst_no_picture fails until they agree. Usage: no_picture.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-run}
cmake --build "$build" --target quorvi_no_picture
"$build/src/app/quorvi_no_picture" "$root/src/web/page/no.png" 1
"$build/src/app/quorvi_no_picture" "$root/src/web/page/no@2x.png" 2
