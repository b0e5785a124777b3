#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the package's installed-package tests (debian/tests: installed-files,
# program-on-x-server and installed-web, each of which must pass) with autopkgtest
# and its null runner, on this machine, against the source package and the
# .deb files that build_package.sh left in DEB_DIR. The null runner installs
# the package and the tests' dependencies here, so it needs root; without,
# the test reports itself skipped. A package that was not installed before is
# removed again afterwards. The test's log and screenshots stay in OUT.
# Usage: check_autopkgtest.sh DEB_DIR OUT
set -euo pipefail
deb_dir=$1
out=$2

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIPPED: autopkgtest's null runner installs the package on this machine: needs root"
  exit 77
fi
shopt -s nullglob
dscs=("$deb_dir"/quorvi_*.dsc)
debs=("$deb_dir"/quorvi_*.deb "$deb_dir"/quorvi-dbgsym_*.deb "$deb_dir"/quorvi-web_*.deb)
((${#dscs[@]} == 1 && ${#debs[@]} == 3)) ||
  { echo "FAIL: expected one .dsc and three .deb files in $deb_dir" >&2; exit 1; }

installed_before=()
for package in quorvi quorvi-dbgsym quorvi-web; do
  [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" == "install ok installed" ]] &&
    installed_before+=("$package")
done
restore() {
  local remove=() package
  for package in quorvi-web quorvi-dbgsym quorvi; do
    [[ " ${installed_before[*]} " == *" $package "* ]] && continue
    [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" == "install ok installed" ]] &&
      remove+=("$package")
  done
  ((${#remove[@]} == 0)) || dpkg --purge "${remove[@]}" >/dev/null
}
trap restore EXIT

rm -rf "$out"
status=0
autopkgtest --output-dir "$out" "${dscs[0]}" "${debs[@]}" -- null >"$out.log" 2>&1 || status=$?
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$out/summary" 2>/dev/null || true
# 0: every test passed; 2: one was skipped; 8: none ran; anything else failed.
if ((status != 0)); then
  tail -n 40 "$out.log" >&2
  echo "FAIL: autopkgtest exit $status (log $out.log)" >&2
  exit 1
fi
for test in installed-files program-on-x-server installed-web; do
  grep -q "^$test *PASS" "$out/summary" || { echo "FAIL: $test did not pass" >&2; exit 1; }
done
echo "autopkgtest: $(tr '\n' ' ' <"$out/summary")"
