#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What a distribution checks before it takes the package: lintian finds no
# error or warning (nor the hardening and stripping notes), the binary is
# built hardened, the package carries its copyright file, changelog and the
# manual page in English and Italian, the pages render without a warning,
# and the installed program reads no environment variable of its own.
# Usage: check_release.sh DEB_DIR SCRATCH_DIR
set -euo pipefail
deb_dir=$1
scratch=$2

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

shopt -s nullglob
debs=("$deb_dir"/quorvi_*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: expected one quorvi_*.deb in $deb_dir, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
rm -rf "$scratch"
mkdir -p "$scratch"

# Exit 0: ran and found no error or warning. lintian warns that it runs as
# root (as CI does); that line is no finding.
status=0
lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 ||
  status=$?
grep -v '^running with root privileges' "$scratch/lintian.txt" || true
((status == 0)) || fail "lintian reports errors or warnings, or could not run (exit $status)"
if grep -E '^I: .*(hardening-|binary-has-unneeded-section)' "$scratch/lintian.txt" >/dev/null; then
  fail "lintian reports a binary built without hardening or not fully stripped"
fi

root=$scratch/root
dpkg-deb -x "$deb" "$root"
bin=$root/usr/bin/Quorvi

# What lintian infers from the imports, checked directly on the binary.
readelf -d "$bin" | grep -Eq '\(FLAGS(_1)?\).*\b(BIND_)?NOW\b' || fail "Quorvi is not linked with -z now"
readelf -lW "$bin" | grep -q GNU_RELRO || fail "Quorvi has no read-only relocations"
readelf -h "$bin" | grep -q 'Type:.*DYN' || fail "Quorvi is not position-independent"
symbols=$(readelf --dyn-syms -W "$bin")
grep -q '__stack_chk_fail' <<<"$symbols" || fail "Quorvi has no stack protector"
grep -Eq '__[a-z_]+_chk\b' <<<"$symbols" || fail "Quorvi calls no fortified function"

for f in usr/share/doc/quorvi/copyright usr/share/doc/quorvi/changelog.Debian.gz \
  usr/share/man/man1/Quorvi.1.gz usr/share/man/it/man1/Quorvi.1.gz; do
  [[ -f "$root/$f" ]] || fail "package lacks /$f"
done
for page in "$root"/usr/share/man/man1/Quorvi.1.gz "$root"/usr/share/man/it/man1/Quorvi.1.gz; do
  [[ -f "$page" ]] || continue
  # The way lintian renders a page: any message is a fault of the page.
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "${page#"$root"} renders with warnings: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" 2>/dev/null)
  grep -q 'Quorvi' <<<"$text" || fail "${page#"$root"} renders empty"
done

# The start-up probe and any other hook of ours are kept out of the shipped binary.
if grep -aoE 'QUORVI_[A-Z_]+' "$bin" | sort -u | grep .; then
  fail "the installed program names a QUORVI_ variable"
fi

((failures == 0)) || exit 1
echo "release checks passed on $(basename "$deb")"
