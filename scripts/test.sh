#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
# Explicit options: run.sh and package.sh share build/ with tests and benchmarks off.
"$root/scripts/build.sh" "$root/build" -DQUORVI_WERROR=$werror -DBUILD_TESTING=ON -DQUORVI_BUILD_BENCH=ON
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j "$(nproc 2>/dev/null || echo 2)"
