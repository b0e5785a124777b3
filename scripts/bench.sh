#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds an optimised tree and prints the measurements of docs/performance.md:
# engine throughput, reaction times in the window, start-up time and peak
# memory against an empty Qt main window (offscreen and under Xvfb, both
# 1366 x 768). A benchmark whose target this tree does not have is skipped.
# Usage: scripts/bench.sh [runs]   (start-up runs per platform, default 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
"$root/scripts/setup.sh" test
dir="$root/build-bench"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DQUORVI_BUILD_BENCH=ON >/dev/null

wanted=(quorvi_startup empty_window bench_engine bench_reaction)
# "... name" (Makefiles) or "name: phony" (Ninja)
known=$(cmake --build "$dir" --target help | sed -n -e 's/^\.\.\. \([A-Za-z0-9_]*\).*/\1/p' -e 's/^\([A-Za-z0-9_]*\): .*/\1/p')
targets=()
for target in "${wanted[@]}"; do
  if grep -qx "$target" <<<"$known"; then targets+=("$target"); else echo "(no target $target: skipped)"; fi
done
cmake --build "$dir" -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]}"
has() { [[ " ${targets[*]} " == *" $1 "* ]]; }

echo "Machine: $(nproc) CPUs, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
  "Qt $(pkg-config --modversion Qt6Widgets 2>/dev/null || echo '?')"
if has bench_engine; then
  echo "## Engine (one core)"
  taskset -c 0 "$dir/bench/bench_engine" --benchmark_min_time=1
  echo
fi
if has bench_reaction; then
  echo "## Reaction in the offscreen window"
  QT_QPA_PLATFORM=offscreen "$dir/bench/bench_reaction" 2>/dev/null
  echo
fi
if has quorvi_startup && has empty_window; then
  echo "## Start-up and memory"
  echo "| platform | measure | Quorvi | empty window | ratio | empty window + menu | ratio |"
  echo "|---|---|---|---|---|---|---|"
  for platform in offscreen xvfb; do
    python3 "$root/bench/startup/measure_startup.py" --platform "$platform" --runs "$runs" \
      --quorvi "$dir/bench/quorvi_startup" --empty "$dir/bench/empty_window"
  done
fi
if grep -qx quorvi_web_edition <<<"$known" && [[ -x /usr/bin/chromium ]]; then
  echo
  echo "## The browser edition in Chromium"
  cmake --build "$dir" --target quorvi_web_edition >/dev/null
  /usr/bin/python3 "$root/bench/web/budgets.py" "$dir/web/quorvi-web" "$runs" || true
fi
