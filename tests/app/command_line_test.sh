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
# whatever Qt says of the platform, "ends LINE" a last line after whatever Qt
# says as it starts, and anything else the exact first line.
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
  "-platform offscreen --esercizio 3B-martedi --numero 2|runs|-|any"
  "--esercizio 3B-martedi --help|0|usage|-"
  "--esercizio 3B_martedi|2|-|Quorvi: il nome «3B_martedi» può avere solo lettere senza accenti, cifre e \"-\"."
  "--esercizio 3B martedi|2|-|Quorvi: opzione non riconosciuta: «martedi» + usage"
  "--esercizio=abcdefghijklmnopqrstuvwxy|2|-|Quorvi: il nome «abcdefghijklmnopqrstuvwxy» ha più di 24 caratteri."
  "--esercizio -3B|2|-|Quorvi: il nome «-3B» può avere \"-\" solo tra due lettere o cifre."
  "--esercizio=|2|-|Quorvi: il nome «» è vuoto."
  "--esercizio|2|-|Quorvi: manca il valore di --esercizio."
  "--esercizio 3B --esercizio 4A|2|-|Quorvi: --esercizio è dato due volte."
  "--esercizio 3B --numero 0|2|-|Quorvi: --numero vuole un numero da 1 a 9999, non «0»."
  "--esercizio 3B --numero=10000|2|-|Quorvi: --numero vuole un numero da 1 a 9999, non «10000»."
  "--numero 3|2|-|Quorvi: --numero vale solo insieme a --esercizio."
  "--esercizio 3B --livello 2|2|-|Quorvi: --livello vale solo insieme a --foglio."
  "--esercizi 2|2|-|Quorvi: --esercizi vale solo insieme a --foglio."
  "--foglio $work/a.pdf --livello 4|2|-|Quorvi: --livello vuole 1, 2 o 3, non «4»."
  "--foglio $work/a.pdf --livello=0|2|-|Quorvi: --livello vuole 1, 2 o 3, non «0»."
  "--foglio $work/a.pdf --esercizi 9|2|-|Quorvi: --esercizi vuole un numero da 1 a 8, non «9»."
  "--foglio $work/a.pdf --esercizi 0|2|-|Quorvi: --esercizi vuole un numero da 1 a 8, non «0»."
  "--foglio $work/a.pdf --esercizio 3B.1|2|-|Quorvi: il nome «3B.1» può avere solo lettere senza accenti, cifre e \"-\"."
  "--foglio $work/a.pdf --foo|2|-|Quorvi: opzione non riconosciuta: «--foo» + usage"
  "--foglio|2|-|Quorvi: manca il valore di --foglio."
  "--foglio -x.pdf|2|-|Quorvi: --foglio vuole il nome di un file, non «-x.pdf»."
  "--foglio $work/no-folder/a.pdf|2|-|ends Quorvi: non riesco a scrivere il foglio «$work/no-folder/a.pdf»: la cartella non esiste."
  "--foglio $work|2|-|ends Quorvi: non riesco a scrivere il foglio «$work»: è una cartella."
  "-platform offscreen --parentesi|runs|-|any"
  "--parentesi -platform offscreen --parentesi|runs|-|any"
  "--parentesi --help|0|usage|-"
  "--version --parentesi|0|Quorvi $version|-"
  "--parentesi=1|2|-|Quorvi: opzione non riconosciuta: «--parentesi=1» + usage"
  "-parentesi|2|-|Quorvi: opzione non riconosciuta: «-parentesi» + usage"
  "--parentesi tonde|2|-|Quorvi: opzione non riconosciuta: «tonde» + usage"
  "-platform offscreen --parentesi --esercizio 3B-martedi --numero 2|runs|-|any"
  "--esercizio 4A --parentesi -platform offscreen|runs|-|any"
  "--parentesi --foglio $work/c.pdf --esercizi 9|2|-|Quorvi: --esercizi vuole un numero da 1 a 8, non «9»."
  "--parentesi --numero 3|2|-|Quorvi: --numero vale solo insieme a --esercizio."
)

# check NAME FILE EXPECTATION: one stream against its column of the table.
check() {
  local name=$1 file=$2 expected=$3 first
  first=$(head -n1 "$file")
  case $expected in
    any) ;;
    ends\ *) # after whatever Qt says as it starts
      [[ $(tail -n1 "$file") == "${expected#ends }" ]] || problem "$name ends '$(tail -n1 "$file")', expected '${expected#ends }'"
      ;;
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
# A refused command line writes nothing: no sheet, nor a file beside it.
leftover=$(find "$work" -mindepth 1 ! -name out ! -name err)
[[ -z $leftover ]] || problem "refused command lines left files behind: $leftover"
((failures == 0)) || exit 1
echo "PASS: ${#cases[@]} command lines"
