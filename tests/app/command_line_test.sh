#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's command line, as a table: the arguments, the exit code, and
# what must be on standard output and standard error. Each run has an empty
# environment, so no display: a program that tried to open its window would
# fail instead of answering. Qt's own options go to Qt: with Qt's offscreen
# platform the window opens and the program is still running when it is
# stopped after a few seconds, the exit code "runs".
# Usage: command_line_test.sh QUORVI VERSION
set -uo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

usage_first_line="Uso: Quorvi [--help | --version] [opzioni di Qt]"
# arguments | exit code | standard output | standard error, where "usage" is
# the whole usage text (its first line and both options), "-" nothing, "any"
# whatever Qt says of the platform, and anything else the exact first line.
cases=(
  "--help|0|usage|-"
  "--version|0|Quorvi $version|-"
  "--version --help|0|Quorvi $version|-"
  "--help --version|0|usage|-"
  "--foo|2|-|Quorvi: opzione non riconosciuta: «--foo» + usage"
  "-h|2|-|Quorvi: opzione non riconosciuta: «-h» + usage"
  "-platform offscreen|runs|-|any"
  "--platform offscreen -reverse|runs|-|any"
  "-platform offscreen -session 10d4a2c3e-1|runs|-|any"
  "-platform offscreen -style Fusion -qwindowgeometry 800x600+0+0|runs|-|any"
  "-platform offscreen -style=Fusion -display :99 -qwindowtitle Quorvi|runs|-|any"
  "-style Fusion --version|0|Quorvi $version|-"
  "-reverse --help|0|usage|-"
  "-platform|2|-|Quorvi: opzione non riconosciuta: «-platform» + usage"
  "-platform offscreen --foo|2|-|Quorvi: opzione non riconosciuta: «--foo» + usage"
  "-reverse=yes|2|-|Quorvi: opzione non riconosciuta: «-reverse=yes» + usage"
  "-styles Fusion|2|-|Quorvi: opzione non riconosciuta: «-styles» + usage"
  "-session|2|-|Quorvi: opzione non riconosciuta: «-session» + usage"
  "--help extra|2|-|Quorvi: opzione non riconosciuta: «extra» + usage"
  "--version=1|2|-|Quorvi: opzione non riconosciuta: «--version=1» + usage"
  "-platform offscreen --parentesi|runs|-|any"
  "--parentesi -platform offscreen --parentesi|runs|-|any"
  "--parentesi --help|0|usage|-"
  "--version --parentesi|0|Quorvi $version|-"
  "--parentesi=1|2|-|Quorvi: opzione non riconosciuta: «--parentesi=1» + usage"
  "-parentesi|2|-|Quorvi: opzione non riconosciuta: «-parentesi» + usage"
  "--parentesi tonde|2|-|Quorvi: opzione non riconosciuta: «tonde» + usage"
)

# check NAME FILE EXPECTATION: one stream against its column of the table.
check() {
  local name=$1 file=$2 expected=$3 first
  first=$(head -n1 "$file")
  case $expected in
    any) ;;
    -) [[ ! -s $file ]] || problem "$name is not empty: $(head -c 200 "$file")" ;;
    *usage)
      local line=${expected% + usage}
      [[ $expected == usage ]] && line=$usage_first_line
      [[ $first == "$line" ]] || problem "$name begins with '$first', expected '$line'"
      grep -qxF -- "$usage_first_line" "$file" || problem "$name has no usage"
      if ! grep -q -- "--help .*esce" "$file" || ! grep -q -- "--version .*esce" "$file"; then
        problem "$name does not list both options"
      fi
      grep -q -- "--parentesi .*parentesi" "$file" || problem "$name does not tell of --parentesi"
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
  limit=10
  if [[ $code == runs ]]; then
    limit=3
    code=124 # what timeout gives for a program it had to stop
  fi
  # shellcheck disable=SC2086 # the arguments are split on purpose
  env -i timeout "$limit" "$program" $arguments >"$work/out" 2>"$work/err"
  status=$?
  ((status == code)) || problem "exit code $status, expected $code (stderr: $(head -c 200 "$work/err"))"
  check "standard output" "$work/out" "$out"
  check "standard error" "$work/err" "$err"
  echo "Quorvi $arguments: exit $status, stdout '$(head -n1 "$work/out")', stderr '$(head -n1 "$work/err")'"
done
((failures == 0)) || exit 1
echo "PASS: ${#cases[@]} command lines"
