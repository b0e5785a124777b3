#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Quorvi with Debian's build flags (without
# tests and benchmarks) in build-deb/ and makes the Debian package there with
# CPack. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/packaging/build_deb.sh" "$root/build-deb" "$root/build-deb"
