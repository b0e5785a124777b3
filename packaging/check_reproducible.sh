#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The packages build reproducibly: the source package in DEB_DIR (from
# build_package.sh) is unpacked and built again in REBUILD_DIR, a directory
# of another name and depth, later, with the other usual umask (0002 where
# this one runs with 0022, and the other way round), another time zone and
# locale, and without the build-time tests; each .deb (the program's, its
# -dbgsym and the browser edition's) must come out byte for byte as before. The date in the packages is
# SOURCE_DATE_EPOCH, which dpkg-buildpackage takes from debian/changelog:
# no file in them is newer.
# Usage: check_reproducible.sh DEB_DIR REBUILD_DIR
set -euo pipefail
deb_dir=$(cd "$1" && pwd)
rebuild=$2

shopt -s nullglob
dscs=("$deb_dir"/quorvi_*.dsc)
firsts=("$deb_dir"/*.deb)
((${#dscs[@]} == 1 && ${#firsts[@]} == 3)) ||
  { echo "FAIL: expected one .dsc and three .deb files (quorvi, its debug symbols, quorvi-web) in $deb_dir" >&2
    exit 1; }

if [[ $(umask) == 0002 ]]; then other_umask=0022; else other_umask=0002; fi
rm -rf "$rebuild"
mkdir -p "$rebuild"
rebuild=$(cd "$rebuild" && pwd)
dpkg-source -x "${dscs[0]}" "$rebuild/src" >"$rebuild/unpack.log" 2>&1 ||
  { cat "$rebuild/unpack.log" >&2; echo "FAIL: cannot unpack ${dscs[0]}" >&2; exit 1; }
echo "second build in $rebuild/src, umask $other_umask (first: $(umask)), TZ=Pacific/Kiritimati"
status=0
(
  cd "$rebuild/src"
  umask "$other_umask"
  export TZ=Pacific/Kiritimati LANG=C LC_ALL=C
  options="${DEB_BUILD_OPTIONS:-} nocheck"
  [[ " $options " == *" parallel="* ]] || options="$options parallel=$(nproc 2>/dev/null || echo 2)"
  DEB_BUILD_OPTIONS=${options# } dpkg-buildpackage -b -us -uc
) >"$rebuild/build.log" 2>&1 || status=$?
((status == 0)) || { tail -n 40 "$rebuild/build.log" >&2; echo "FAIL: the second build failed" >&2; exit 1; }

epoch=$(dpkg-parsechangelog -l "$rebuild/src/debian/changelog" -S Timestamp)
failures=0
for first in "${firsts[@]}"; do
  name=$(basename "$first")
  second=$rebuild/$name
  [[ -f "$second" ]] || { echo "FAIL: the second build made no $name" >&2; failures=$((failures + 1)); continue; }
  sum1=$(sha256sum <"$first" | cut -d' ' -f1)
  sum2=$(sha256sum <"$second" | cut -d' ' -f1)
  echo "$name: $sum1 (first) $sum2 (second)"
  if [[ "$sum1" != "$sum2" ]]; then
    echo "FAIL: $name differs between the two builds; their files:" >&2
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
    failures=$((failures + 1))
  fi
  # Every file's date is SOURCE_DATE_EPOCH's or older.
  newest=$(dpkg-deb --fsys-tarfile "$first" | tar -tv --full-time | awk '{print $4 "T" $5}' | sort | tail -n1)
  if (($(date -d "${newest}Z" +%s) > epoch)); then
    echo "FAIL: $name holds a file dated $newest, after the changelog's $(date -u -d "@$epoch" +%FT%T)" >&2
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "reproducible: ${#firsts[@]} packages identical, dated at most $(date -u -d "@$epoch" +%FT%TZ)"
