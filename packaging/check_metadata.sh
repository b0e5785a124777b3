#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program's version is set once, in CMake (project(... VERSION)); the
# files that must repeat it agree with it, and with each other on the date:
#   debian/changelog     the upstream part of the newest entry's version
#   the metainfo         the newest <release>'s version and date
#   the manual pages     .TH's "Quorvi <version>" and date
# Also: debian/control's Homepage and debian/upstream/metadata's bug
# tracker are the metainfo's, and each screenshot the metainfo names is
# pinned to this release's tag (v<version>) under the homepage, not to a
# branch that moves on, and is in the repository, a PNG of the size it declares.
# Needs nothing but bash and coreutils, so it runs in every build.
# Usage: check_metadata.sh ROOT VERSION METAINFO
set -euo pipefail
root=$1
version=$2
metainfo=$3

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# "quorvi (0.1.0-1) unstable; urgency=medium" and " -- Name <mail>  Mon, 14 Dec 2026 12:00:00 +0000"
changelog=$root/debian/changelog
entry_version=$(sed -n '1s/^[a-z0-9.+-]* (\([^)]*\)).*/\1/p' "$changelog")
[[ "${entry_version%-*}" == "$version" ]] ||
  fail "debian/changelog's newest entry is $entry_version, not $version-<revision>"
entry_date=$(sed -n '/^ -- /{s/.*>  //p;q}' "$changelog")
day=$(date -u -d "$entry_date" +%F 2>/dev/null) || fail "debian/changelog's date '$entry_date' does not parse"
echo "version $version; debian/changelog: $entry_version of $day"

release=$(grep -m1 '<release ' "$metainfo" || true)
[[ "$release" == *"version=\"$version\""* ]] || fail "the metainfo's newest release is not $version: $release"
[[ "$release" == *"date=\"$day\""* ]] || fail "the metainfo's newest release is not dated $day: $release"

for page in "$root"/packaging/man/Quorvi.1 "$root"/packaging/man/*/Quorvi.1; do
  th=$(grep -m1 '^\.TH ' "$page" || true)
  [[ "$th" == ".TH QUORVI 1 $day \"Quorvi $version\" "* ]] ||
    fail "${page#"$root"/}: '$th' is not dated $day for Quorvi $version"
done

url() { sed -n "s|.*<url type=\"$1\">\\(.*\\)</url>.*|\\1|p" "$metainfo"; }
homepage=$(url homepage)
[[ -n "$homepage" ]] || fail "the metainfo has no homepage"
control_homepage=$(sed -n 's/^Homepage: //p' "$root/debian/control")
[[ "$control_homepage" == "$homepage" ]] || fail "debian/control's Homepage $control_homepage is not $homepage"
bugs=$(url bugtracker)
upstream_bugs=$(sed -n 's/^Bug-Database: //p' "$root/debian/upstream/metadata")
[[ -n "$bugs" && "$upstream_bugs" == "$bugs" ]] ||
  fail "debian/upstream/metadata's Bug-Database '$upstream_bugs' is not the metainfo's bug tracker '$bugs'"

# <image type="source" width="W" height="H">HOMEPAGE/raw/vVERSION/PATH</image>
shots=0
while IFS= read -r image; do
  [[ $image =~ width=\"([0-9]+)\"\ height=\"([0-9]+)\"\>([^<]*)\< ]] || { fail "screenshot without its size: $image"; continue; }
  width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} link=${BASH_REMATCH[3]}
  path=${link#"$homepage/raw/v$version/"}
  [[ "$path" != "$link" ]] || { fail "screenshot $link is not under $homepage/raw/v$version/"; continue; }
  file=$root/$path
  [[ -f "$file" ]] || { fail "screenshot $path is not in the repository"; continue; }
  # A PNG: its signature, then the IHDR chunk with width and height (big-endian).
  signature=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
  [[ "$signature" == 89504e470d0a1a0a ]] || { fail "$path is not a PNG"; continue; }
  read -r png_width png_height < <(od -An -tu1 -j16 -N8 "$file" |
    awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}')
  [[ "$png_width $png_height" == "$width $height" ]] ||
    fail "$path is ${png_width}x$png_height, the metainfo says ${width}x$height"
  shots=$((shots + 1))
done < <(grep '<image' "$metainfo")
((shots > 0)) || fail "the metainfo shows no screenshot"

((failures == 0)) || exit 1
echo "changelog, metainfo ($shots screenshots), manual pages and package agree on $version of $day"
