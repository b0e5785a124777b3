#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing for building the package (setup.sh package), then
# builds the Debian source and binary packages with dpkg-buildpackage, the
# build-time tests included, in build-deb/ (made anew). Prints the files.
# Further arguments go to dpkg-buildpackage (-b: binary only; with
# DEB_BUILD_OPTIONS=nocheck in the environment the tests are left out).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" package
"$root/packaging/build_package.sh" "$root/build-deb" "$@"
