#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) in build-fuzz and runs each one for the given
# number of seconds (default 60), with its dictionary and a corpus under
# build-fuzz/corpus/<target> that starts from the committed seeds and grows
# from run to run. A crash leaves its input in build-fuzz/crashes/<target>/.
# Usage: fuzz.sh [seconds]
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
dir="$root/build-fuzz"
jobs=$(nproc 2>/dev/null || echo 2)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (scripts/setup.sh installs it)" >&2; exit 1; }
# Assertions stay on, as in every other build tree.
cmake -S "$root" -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DQUORVI_FUZZ=ON -DQUORVI_BUILD_APP=OFF -DQUORVI_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target fuzz_answer fuzz_play

declare -A dictionary=([fuzz_answer]=answer.dict [fuzz_play]=play.dict)
failed=0
for target in fuzz_answer fuzz_play; do
  corpus="$dir/corpus/$target"
  crashes="$dir/crashes/$target"
  log="$dir/$target.log"
  mkdir -p "$corpus" "$crashes"
  echo "== $target: ${seconds}s"
  set +e
  # The new corpus directory comes first, so new inputs go there and the
  # committed seeds are only read.
  "$dir/fuzz/$target" -max_total_time="$seconds" -dict="$root/fuzz/${dictionary[$target]}" \
    -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$root/fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  set -e
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  echo "   executions: ${runs:-?}  ($cov, corpus $(ls "$corpus" | wc -l) files, log $log)"
  if ((status != 0)); then
    failed=1
    echo "   FAILED with status $status; the crashing input and the report:"
    ls "$crashes"
    grep -E 'ERROR|runtime error|check failed|Assertion|SUMMARY' "$log" | head -20
  else
    echo "   no crash"
  fi
done
exit $failed
