#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Unpacks the Debian package into a scratch root, checks what it holds and
# what it depends on, then starts the unpacked program on a private Xvfb
# display until its window shows. VERSION is the program's (CMake's project
# version): the package's upstream version must be that.
# APP_ID is the AppStream component's id.
# Usage: check_deb.sh DEB_DIR SCRATCH_DIR APP_ID VERSION
set -euo pipefail
deb_dir=$1
scratch=$2
app_id=$3
version=$4

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

xvfb_pid=""
app_pid=""
cleanup() {
  set +e
  if [[ -n "$app_pid" ]]; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
}
trap cleanup EXIT

rm -rf "$scratch"
mkdir -p "$scratch"

shopt -s nullglob
debs=("$deb_dir"/quorvi_*.deb)
((${#debs[@]} == 1)) || fail "expected one quorvi_*.deb in $deb_dir, found ${#debs[@]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == quorvi ]] || fail "package name is '$(field Package)'"
[[ "$(field Version)" == "$version"-* ]] || fail "version is '$(field Version)', not $version-<revision>"
[[ "$(field Section)" == education ]] || fail "section is '$(field Section)'"
[[ -n "$(field Maintainer)" ]] || fail "no maintainer"
depends=$(field Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || fail "Depends does not name libqt6widgets6"
grep -q 'fonts-liberation2' <<<"$depends" || fail "Depends does not name the cells' face, fonts-liberation2"
[[ "$(field Recommends)" == *qt6-wayland* ]] || fail "Recommends '$(field Recommends)' lacks qt6-wayland"
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] ||
  fail "Recommends '$(field Recommends)' lacks qt6-translations-l10n"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[[ -f "$metainfo" ]] || fail "package lacks /usr/share/metainfo/$app_id.metainfo.xml"
# The menu entry is the one the metadata launches.
desktop_id=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[[ -n "$desktop_id" ]] || fail "the metadata names no desktop-id to launch"
for f in usr/bin/Quorvi "usr/share/applications/$desktop_id"; do
  [[ -f "$root/$f" ]] || fail "package lacks /$f"
done
[[ -x "$root/usr/bin/Quorvi" ]] || fail "/usr/bin/Quorvi is not executable"

# The menu entry must start the binary the package ships and show the icon it ships.
desktop=$root/usr/share/applications/$desktop_id
# The entry's own Exec and each action's (the expressions with brackets).
exec_names=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -n "$exec_names" ]] || fail "the menu entry has no Exec"
for exec_name in $exec_names; do
  [[ -f "$root/usr/bin/$exec_name" ]] || fail "Exec=$exec_name is not in /usr/bin"
done
grep -qx 'Exec=Quorvi --parentesi' "$desktop" || fail "no action of the menu entry opens --parentesi"
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ]] || fail "Icon=$icon_name is not shipped"
# And drawn at the sizes of the theme for those that take no SVG, each PNG
# as large as its folder says (width and height big-endian in its IHDR).
for size in 16 24 32 48 64 128; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon_name.png
  [[ -f "$png" ]] || { fail "Icon=$icon_name is not shipped at ${size}x$size"; continue; }
  read -r png_width png_height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8}')
  [[ "$png_width $png_height" == "$size $size" ]] || fail "${png#"$root"} is ${png_width}x$png_height"
done

# The installed tree as a software centre sees it: metadata, menu entry and icon together.
desktop-file-validate "$desktop" || fail "installed menu entry does not validate"
# One homepage, in the package and in the software centre's metadata.
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[[ -n "$homepage" && "$(field Homepage)" == "$homepage" ]] ||
  fail "Homepage '$(field Homepage)' is not the metadata's homepage '$homepage'"
appstreamcli validate-tree --no-net --strict "$root" >"$scratch/validate-tree.log" 2>&1 ||
  { cat "$scratch/validate-tree.log" >&2; fail "appstreamcli validate-tree failed"; }

# A display of our own, shared with the tests of the window.
# shellcheck source=../tests/app/private_x_server.sh
source "$(dirname "$0")/../tests/app/private_x_server.sh"
start_private_x_server "$scratch"
xvfb_pid=$x_server_pid

# Qt and its libraries come from the system, as on an installed machine.
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=xcb "$root/usr/bin/Quorvi" >"$scratch/app.log" 2>&1 &
app_pid=$!
shown=""
for _ in $(seq 200); do
  kill -0 "$app_pid" 2>/dev/null || { cat "$scratch/app.log" >&2; fail "Quorvi exited before its window showed"; }
  for id in $(xwininfo -root -tree 2>/dev/null | awk '/"Quorvi"/ { print $1 }'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable'; then
      shown=$id
      break 2
    fi
  done
  sleep 0.1
done
[[ -n "$shown" ]] || { cat "$scratch/app.log" >&2; fail "no viewable window named Quorvi within 20 s"; }
echo "window $shown \"Quorvi\" shown on $DISPLAY"
