#!/usr/bin/env bash
# Installs what is missing, builds Quorvi with Debian's build flags (without
# tests and benchmarks) in build-deb/ and makes the Debian package there with
# CPack. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/packaging/build_deb.sh" "$root/build-deb" "$root/build-deb"
