#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a C++ file under src/, tests/, bench/ or fuzz/ differs from what
# clang-format-14 makes of it with the root .clang-format. In a git checkout
# only tracked files count, so a stray scratch file does not fail the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
dirs=(src tests bench fuzz)

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    git ls-files -z -- "${dirs[@]/%//*.cpp}" "${dirs[@]/%//*.h}")
else
  existing=()
  for d in "${dirs[@]}"; do [[ -d "$d" ]] && existing+=("$d"); done
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    find "${existing[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi

((${#files[@]})) || { echo "no C++ files found under ${dirs[*]}" >&2; exit 1; }
clang-format-14 --style=file --dry-run -Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format asks"
