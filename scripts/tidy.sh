#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy-14 with the root .clang-tidy on the C++ sources of src/,
# using the compile commands of a configured build tree. Any finding fails.
# Usage: tidy.sh [BUILD_DIR]   (default: build-test/, the tree test.sh builds)
# TIDY_JOBS sets how many files are checked at once (default: all cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-test}" && pwd)
jobs=${TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}
dirs=(src/model src/layout src/board src/steps src/session src/app)

[[ -f "$build/compile_commands.json" ]] ||
  { echo "no compile_commands.json in $build: configure it first (scripts/build.sh)" >&2; exit 1; }

cd "$root"
files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do files+=("$f"); done < <(git ls-files -z -- "${dirs[@]/%//*.cpp}")
else
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "${dirs[@]}" -type f -name '*.cpp' -print0 | sort -z)
fi
((${#files[@]})) || { echo "no sources found under ${dirs[*]}" >&2; exit 1; }

# One clang-tidy per file; xargs exits non-zero if any of them found something.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 1 -P "$jobs" clang-tidy-14 -p "$build" --quiet 2> >(grep -v ' warnings\? generated\.$' >&2)
echo "clang-tidy: ${#files[@]} files clean"
