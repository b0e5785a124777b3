#!/usr/bin/env bash
# Installs what is missing, builds Quorvi without tests and benchmarks, and
# makes the Debian package with CPack. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build-package" -DBUILD_TESTING=OFF -DQUORVI_BUILD_BENCH=OFF
cd "$root/build-package"
rm -f ./*.deb
cpack -G DEB >/dev/null
ls "$root"/build-package/*.deb
