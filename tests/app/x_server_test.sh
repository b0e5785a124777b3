#!/usr/bin/env bash
# Starts the real program on a private X server of 1366 x 768 without a
# window manager, takes a screenshot and checks that the window fills the
# screen and draws the start panel where the layout scaled for a screen 768
# pixels high puts it. Usage: x_server_test.sh QUORVI SCREENSHOT.png
set -euo pipefail
program=$1
shot=$2

# shellcheck source-path=SCRIPTDIR source=private_x_server.sh
source "$(dirname "$0")/private_x_server.sh"
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
finish() {
  set +e
  stop_processes "$app_pid" "$xvfb_pid"
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_private_x_server "$work"
xvfb_pid=$x_server_pid

QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!

# One colour as "r,g,b" at x,y of the screenshot.
pixel() {
  convert "$shot" -format "%[fx:int(255*p{$1,$2}.r+.5)],%[fx:int(255*p{$1,$2}.g+.5)],%[fx:int(255*p{$1,$2}.b+.5)]" info:
}
teal="0,128,128"
sky_blue="166,202,240"

# Waits until the window is drawn: teal in the screen's far corner.
drawn=no
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
  if import -window root "$shot" 2>/dev/null && [[ $(pixel 1360 760) == "$teal" ]]; then
    drawn=yes
    break
  fi
  sleep 0.2
done
[[ $drawn == yes ]] || fail "no teal window filling the screen (corner is $(pixel 1360 760))"
sleep 0.5
import -window root "$shot"
echo "screenshot: $shot"

# The start panel, scaled by 768/500: 332,306 (+ the menu bar) and 599 x 335
# with a 1-pixel edge, so its sky-blue inside is 597 x 333 from 333,307.
box=$(convert "$shot" -fill black +opaque "rgb($sky_blue)" -fill white -opaque "rgb($sky_blue)" -format "%@" info:)
echo "sky-blue area: $box"
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no sky-blue start panel"
width=${BASH_REMATCH[1]} height=${BASH_REMATCH[2]} left=${BASH_REMATCH[3]} top=${BASH_REMATCH[4]}
menu_bar=$((top - 307))
near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
near "$width" 597 || fail "start panel $width wide, expected 597"
near "$height" 333 || fail "start panel $height high, expected 333"
near "$left" 333 || fail "start panel at x $left, expected 333"
((menu_bar >= 10 && menu_bar <= 60)) || fail "start panel at y $top: the client area does not start below the menu bar"

# Teal around it: the window's background left of and under the panel, and
# the top-left of the client area just below the menu bar.
for point in "5 $((menu_bar + 5))" "300 $((menu_bar + 400))" "700 $((menu_bar + 660))" "1365 767"; do
  # shellcheck disable=SC2086
  [[ $(pixel $point) == "$teal" ]] || fail "not teal at $point: $(pixel $point)"
done
echo "PASS: window fills the screen, start panel at $left,$top ($width x $height), menu bar $menu_bar px"
