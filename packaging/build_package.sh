#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian source and binary packages as a distribution does, with
# dpkg-buildpackage, from the files git tracks (as they are in the working
# tree; from a tree without git, every file but build trees). OUT_DIR is made
# anew and receives:
#   quorvi_<version>.orig.tar.xz   the upstream sources, without debian/
#   quorvi-<version>/              those sources with debian/, where the
#                                  package is built
#   quorvi_<version>-<rev>.dsc ... the source package, the .deb, the
#                                  -dbgsym .deb and the .changes
#   build.log                      dpkg-buildpackage's output
# Further arguments go to dpkg-buildpackage (for instance -b, -Pnocheck).
# DEB_BUILD_OPTIONS is passed on, with parallel=<cores> added unless set.
# Usage: build_package.sh OUT_DIR [dpkg-buildpackage options...]
set -euo pipefail
out=$1
shift
root=$(cd "$(dirname "$0")/.." && pwd)

changelog=$root/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
# The changelog's date: the orig tarball's files carry it, so the tarball is
# the same from any checkout, at any time.
epoch=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# NUL-separated, relative to the root, sorted.
source_files() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z | while IFS= read -r -d '' f; do
      # A tracked file deleted in the working tree is not there to pack.
      [[ -e "$root/$f" || -L "$root/$f" ]] && printf '%s\0' "$f"
    done
  else
    (cd "$root" && find . \( -name .git -o -path './build*' -o -path './obj-*' \) -prune -o \
      \( -type f -o -type l \) -print0 | sed -z 's|^\./||' | sort -z)
  fi
}
pack() {
  tar -C "$root" --null -T - --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" \
    --mode='u+rw,go=rX,go-w' --transform="s|^|quorvi-$upstream/|" -cf -
}

orig=$out/quorvi_$upstream.orig.tar.xz
source_files | grep -zv '^debian/' | pack | xz -6 -T1 >"$orig"
tar -C "$out" -xf "$orig"
source_files | grep -z '^debian/' | pack | tar -C "$out" -xf -

options=${DEB_BUILD_OPTIONS:-}
[[ " $options " == *" parallel="* ]] || options="$options parallel=$(nproc 2>/dev/null || echo 2)"
export DEB_BUILD_OPTIONS="${options# }"
echo "dpkg-buildpackage -us -uc $* in $out/quorvi-$upstream (DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS)"
status=0
(cd "$out/quorvi-$upstream" && dpkg-buildpackage -us -uc "$@") >"$out/build.log" 2>&1 || status=$?
if ((status != 0)); then
  tail -n 60 "$out/build.log" >&2
  echo "dpkg-buildpackage failed (exit $status); the whole log: $out/build.log" >&2
  exit 1
fi
# What dh_auto_test ran, for the record.
grep -E '^[0-9]+% tests passed|tests? failed out of' "$out/build.log" || true
(cd "$out" && ls -1 ./*.orig.tar.xz ./*.dsc ./*.debian.tar.* ./*.deb ./*.changes 2>/dev/null)
