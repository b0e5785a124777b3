#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line, as a table: the arguments, the exit code, and
# what must be on standard output and standard error. Each run has an empty
# environment, so no display: a program that tried to open its window would
# fail instead of answering.
# Usage: command_line_test.sh QUORVI VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

usage_first_line="Uso: Quorvi [--help | --version]"
# arguments | exit code | standard output | standard error, where "usage" is
# the whole usage text (its first line and both options), "-" nothing, and
# anything else the exact first line.
cases=(
  "--help|0|usage|-"
  "--version|0|Quorvi $version|-"
  "--version --help|0|Quorvi $version|-"
  "--help --version|0|usage|-"
  "--foo|2|-|Quorvi: opzione non riconosciuta: «--foo» + usage"
  "-h|2|-|Quorvi: opzione non riconosciuta: «-h» + usage"
  "-platform offscreen|2|-|Quorvi: opzione non riconosciuta: «-platform» + usage"
  "--help extra|2|-|Quorvi: opzione non riconosciuta: «extra» + usage"
  "--version=1|2|-|Quorvi: opzione non riconosciuta: «--version=1» + usage"
)

# check NAME FILE EXPECTATION: one stream against its column of the table.
check() {
  local name=$1 file=$2 expected=$3 first
  first=$(head -n1 "$file")
  case $expected in
    -) [[ ! -s $file ]] || problem "$name is not empty: $(head -c 200 "$file")" ;;
    *usage)
      local line=${expected% + usage}
      [[ $expected == usage ]] && line=$usage_first_line
      [[ $first == "$line" ]] || problem "$name begins with '$first', expected '$line'"
      grep -qxF -- "$usage_first_line" "$file" || problem "$name has no usage"
      if ! grep -q -- "--help .*esce" "$file" || ! grep -q -- "--version .*esce" "$file"; then
        problem "$name does not list both options"
      fi
      ;;
    *) [[ $(cat "$file") == "$expected" ]] || problem "$name is '$(cat "$file")', expected '$expected'" ;;
  esac
}
failures=0
problem() {
  echo "FAIL: Quorvi $arguments: $*"
  failures=$((failures + 1))
}

for row in "${cases[@]}"; do
  IFS='|' read -r arguments code out err <<<"$row"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  env -i timeout 10 "$program" $arguments >"$work/out" 2>"$work/err"
  status=$?
  ((status == code)) || problem "exit code $status, expected $code (stderr: $(head -c 200 "$work/err"))"
  check "standard output" "$work/out" "$out"
  check "standard error" "$work/err" "$err"
  echo "Quorvi $arguments: exit $status, stdout '$(head -n1 "$work/out")', stderr '$(head -n1 "$work/err")'"
done
((failures == 0)) || exit 1
echo "PASS: ${#cases[@]} command lines"
