#!/usr/bin/env bash
# Installs what is missing, builds Quorvi and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF -DQUORVI_BUILD_BENCH=OFF
exec "$root/build/src/app/Quorvi" "$@"
