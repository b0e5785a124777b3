#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# lintian, as pedantic as it goes (every severity down to pedantic, and the
# informational tags), finds nothing to say about the .changes that
# build_package.sh left in DEB_DIR, nor about what it lists: the .dsc, the
# .deb and the -dbgsym .deb, checked as one group as an archive checks them
# (the -dbgsym's doc directory is a link to the .deb's, which lintian can
# only follow with both).
# Usage: check_lintian.sh DEB_DIR
set -euo pipefail
deb_dir=$1

shopt -s nullglob
changes=("$deb_dir"/quorvi_*.changes)
((${#changes[@]} == 1)) || { echo "FAIL: expected one .changes in $deb_dir, found ${#changes[@]}" >&2; exit 1; }
listed=$(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} .* \([^ ]*\)$/\1/p' "${changes[0]}")
for kind in '\.dsc$' '^quorvi_.*\.deb$' '^quorvi-dbgsym_.*\.deb$'; do
  grep -q "$kind" <<<"$listed" || { echo "FAIL: the .changes lists no file matching $kind: $listed" >&2; exit 1; }
done
echo "checking $(basename "${changes[0]}"): $(tr '\n' ' ' <<<"$listed")"

status=0
output=$(lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning,info,pedantic \
  "${changes[0]}" 2>&1) || status=$?
# lintian warns that it runs as root (as CI does); that line is no finding.
findings=$(grep -v '^running with root privileges' <<<"$output" || true)
if [[ -n "$findings" ]] || ((status != 0)); then
  echo "$findings" >&2
  echo "FAIL: lintian has something to say (exit $status)" >&2
  exit 1
fi
echo "lintian --pedantic --display-info: nothing to report"
