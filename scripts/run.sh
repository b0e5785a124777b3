#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing for building and running (only that: see
# setup.sh run), builds Quorvi and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" run
# A tree of its own (build-run/), so switching to test.sh or package.sh
# rebuilds nothing here.
"$root/scripts/build.sh" "$root/build-run" -DBUILD_TESTING=OFF -DQUORVI_BUILD_BENCH=OFF
exec "$root/build-run/src/app/Quorvi" "$@"
