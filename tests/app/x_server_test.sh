#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts the real program on a private X server, in a private D-Bus session
# with the accessibility bus, and checks, from screenshots, the window's
# geometry and what the program tells a screen reader:
#   - the maximized window takes the room it is given, and the layout it
#     tells (start_panel.py) is scaled to fit the client area below the menu
#     bar as measured here; the sky-blue start panel on the screen is where
#     the program says it is;
#   - nothing but teal and the start panel in the client area: no scroll bar;
#   - the information message shows its six lines, one to a line, on screen;
#   - when it closes the window has the keyboard again: Enter starts a game.
# With a desktop, also: the window stays clear of the panel, and restored it
# takes its designed place and client area.
#
# Usage: x_server_test.sh QUORVI SHOTS_PREFIX [WIDTHxHEIGHT [PANEL STRUT_DOCK]]
# The screen is 1366 x 768 unless told. With PANEL (a height) and the path of
# the strut_dock program, a window manager (openbox) runs with a dock window
# along the top that reserves PANEL pixels, as a desktop panel does; without,
# there is no window manager. Screenshots: SHOTS_PREFIX-start.png, -info.png,
# -played.png (and -restored.png).
set -euo pipefail
program=$1
prefix=$2
size=${3:-1366x768}
panel=${4:-0}
strut_dock=${5:-}
screen_width=${size%x*}
screen_height=${size#*x}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
on_private_bus "$0" "$@"
new_session_work
start_x_session "$size"

if ((panel > 0)); then
  # The panel first: openbox takes over the windows already there as it
  # starts, so its strut cannot slip past it.
  "$strut_dock" "$panel" >"$work/dock.log" 2>&1 &
  session_process $!
  for _ in $(seq 100); do
    grep -q ready "$work/dock.log" && break
    sleep 0.1
  done
  grep -q ready "$work/dock.log" || fail "the panel did not start: $(cat "$work/dock.log")"
  # A home of its own: openbox reads and writes its settings there.
  HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
  session_process $!
  # The work area shrinks once openbox runs and has taken the panel's strut.
  for _ in $(seq 150); do
    [[ $(xprop -root _NET_WORKAREA 2>/dev/null) == *"= 0, $panel, $screen_width, $((screen_height - panel))"* ]] && break
    sleep 0.1
  done
  [[ $(xprop -root _NET_WORKAREA 2>/dev/null) == *"= 0, $panel,"* ]] ||
    fail "no room reserved for the panel: $(xprop -root _NET_WORKAREA 2>&1) $(cat "$work/openbox.log")"
fi

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/program.log" 2>&1 &
app_pid=$!
session_process "$app_pid"

# One colour as "r,g,b" at x,y of a screenshot.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+.5)],%[fx:int(255*p{$2,$3}.g+.5)],%[fx:int(255*p{$2,$3}.b+.5)]" info:
}
teal="0,128,128"
sky_blue="166,202,240"
money_green="192,220,192"
# Client geometry of an X window: "x y width height", absolute.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
visible_windows() { xdotool search --onlyvisible --name '^Quorvi$' 2>/dev/null || true; }

# The window, and a teal far corner once it has its maximized size.
shot=$prefix-start.png
window="" drawn=no
for _ in $(seq 150); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
  [[ -n $window ]] || window=$(visible_windows | head -n1)
  if [[ -n $window ]]; then
    read -r wx wy ww wh < <(geometry "$window")
    if import -window root "$shot" 2>/dev/null && [[ $(pixel "$shot" $((wx + ww - 3)) $((wy + wh - 3))) == "$teal" ]] &&
      ((ww * 2 > screen_width)); then
      drawn=yes
      break
    fi
  fi
  sleep 0.2
done
[[ $drawn == yes ]] || fail "no teal maximized window (window '$window')"
sleep 0.5
import -window root "$shot"
read -r wx wy ww wh < <(geometry "$window")
echo "screenshot: $shot; window $window: client ${ww}x$wh at $wx,$wy"

# Maximized: it takes the screen, or the work area less its frame.
if ((panel > 0)); then
  ((wy >= panel)) || fail "the window ($wy) overlaps the panel ($panel)"
  ((ww >= screen_width - 20 && wy + wh <= screen_height && wh >= screen_height - panel - 60)) ||
    fail "not maximized in the work area: ${ww}x$wh at $wx,$wy"
else
  [[ "$wx $wy $ww $wh" == "0 0 $screen_width $screen_height" ]] || fail "not the whole screen: ${ww}x$wh at $wx,$wy"
fi

# The menu bar: from the window's top to the first teal row, at its right end.
menu_bar=$(convert "$shot" -crop "1x$((wh / 4))+$((wx + ww - 3))+$wy" +repage txt:- |
  awk -F'[,:]' '!found && /#008080/ {print $2; found = 1}')
if [[ -z $menu_bar ]] || ((menu_bar < 10 || menu_bar > 60)); then
  fail "no menu bar above a teal client area ($menu_bar)"
fi
client_width=$ww client_height=$((wh - menu_bar))
cx=$wx cy=$((wy + menu_bar))
echo "client area ${client_width}x$client_height below a menu bar of $menu_bar"

# The start panel where the program says it put it, with a 1-pixel edge;
# left and top from the client area's corner.
placed=$(timeout 30 /usr/bin/python3 "$here/start_panel.py" "$cx" "$cy" "$client_width" "$client_height" \
  "$screen_height" </dev/null) || fail "the layout the program tells is wrong"
read -r left top width height m <<<"$placed"
echo "start panel ${width}x$height at $left,$top in the client area: M = $m"
box=$(convert "$shot" -fill black +opaque "rgb($sky_blue)" -fill white -opaque "rgb($sky_blue)" -format "%@" info:)
echo "sky-blue area: $box; expected $((width - 2))x$((height - 2))+$((cx + left + 1))+$((cy + top + 1))"
[[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no sky-blue start panel"
near() { (($1 - $2 <= 1 && $2 - $1 <= 1)); }
near "${BASH_REMATCH[1]}" $((width - 2)) || fail "start panel ${BASH_REMATCH[1]} wide, expected $((width - 2))"
near "${BASH_REMATCH[2]}" $((height - 2)) || fail "start panel ${BASH_REMATCH[2]} high, expected $((height - 2))"
near "${BASH_REMATCH[3]}" $((cx + left + 1)) || fail "start panel at x ${BASH_REMATCH[3]}, expected $((cx + left + 1))"
near "${BASH_REMATCH[4]}" $((cy + top + 1)) || fail "start panel at y ${BASH_REMATCH[4]}, expected $((cy + top + 1))"

# Everything else in the client area is teal: no scroll bar, nothing cut off.
others=$(convert "$shot" -crop "${client_width}x$client_height+$cx+$cy" +repage -fill "rgb($teal)" \
  -draw "rectangle $left,$top $((left + width - 1)),$((top + height - 1))" \
  -fill black +opaque "rgb($teal)" -fill white -opaque "rgb($teal)" -format "%[fx:int(w*h*(1-mean)+.5)]" info:)
((others == 0)) || fail "$others pixels of the client area are neither teal nor the start panel (a scroll bar?)"

# The information message, from the menu.
main_window=$window
xdotool mousemove $((wx + 30)) $((wy + menu_bar / 2)) click 1
info_box=""
for _ in $(seq 50); do
  info_box=$(visible_windows | grep -vx "$main_window" | head -n1 || true)
  [[ -n $info_box ]] && break
  sleep 0.2
done
[[ -n $info_box ]] || fail "no information message"
sleep 0.5
shot=$prefix-info.png
import -window root "$shot"
read -r bx by bw bh < <(geometry "$info_box")
echo "screenshot: $shot; information message ${bw}x$bh at $bx,$by"
((bx >= 0 && by >= 0 && bx + bw <= screen_width && by + bh <= screen_height)) || fail "the message is not all on screen"
# Its text lines: bands of rows with dark pixels in the left half of the box,
# where the text starts and the OK button is not.
lines=$(convert "$shot" -crop "$((bw / 2))x$bh+$bx+$by" +repage -colorspace Gray -threshold 50% -compress none pgm:- |
  awk -v w=$((bw / 2)) 'NR <= 3 && !/^#/ {next} {for (i = 1; i <= NF; i++) {row = int(n / w); if ($i == 0) dark[row] = 1; n++}}
       END {rows = n / w; for (r = 0; r < rows; r++) {if (dark[r] && !before) bands++; before = dark[r]} print bands + 0}')
echo "text lines in the message: $lines"
((lines == 6)) || fail "the message shows $lines lines, expected 6"

# OK closes it, and the keyboard is back in the window: Enter starts a game.
xdotool windowfocus --sync "$info_box" key Return
for _ in $(seq 50); do
  [[ -z $(visible_windows | grep -vx "$main_window" || true) ]] && break
  sleep 0.1
done
[[ -z $(visible_windows | grep -vx "$main_window" || true) ]] || fail "the message did not close"
focus=""
for _ in $(seq 30); do
  focus=$(xdotool getwindowfocus 2>/dev/null || true)
  [[ $focus == "$main_window" ]] && break
  sleep 0.1
done
[[ $focus == "$main_window" ]] || fail "the keyboard went to window $focus, not to the program's $main_window"
xdotool key Return
shot=$prefix-played.png
# The bounding box of the money-green (live) cells: row 1 of a new exercise.
live_cells() {
  convert "$shot" -fill black +opaque "rgb($money_green)" -fill white -opaque "rgb($money_green)" -format "%@" info:
}
played=""
for _ in $(seq 30); do
  sleep 0.2
  import -window root "$shot"
  played=$(live_cells)
  [[ $played =~ ^([0-9]+)x ]] && ((BASH_REMATCH[1] > 100)) && break
done
echo "screenshot: $shot; money-green cells: $played"
if ! [[ $played =~ ^([0-9]+)x ]] || ((BASH_REMATCH[1] <= 100)); then
  fail "Enter after the message did not start a game"
fi
[[ $(pixel "$shot" $((cx + left + width / 2)) $((cy + top + height / 2))) != "$sky_blue" ]] ||
  fail "the start panel is still there"

if ((panel > 0)); then
  # Restored: the designed client area, 680 x 442 below the menu bar, with
  # the frame's corner at 174, 116.
  wmctrl -i -r "$main_window" -b remove,maximized_vert,maximized_horz
  for _ in $(seq 50); do
    read -r wx wy ww wh < <(geometry "$main_window")
    ((ww == 680)) && break
    sleep 0.1
  done
  sleep 0.3
  shot=$prefix-restored.png
  import -window root "$shot"
  read -r fl _ ft _ < <(xprop -id "$main_window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo "screenshot: $shot; restored: client ${ww}x$wh at $wx,$wy, frame at $((wx - fl)),$((wy - ft))"
  [[ "$ww $wh" == "680 $((442 + menu_bar))" ]] || fail "restored client area ${ww}x$((wh - menu_bar)), expected 680x442"
  [[ "$((wx - fl)) $((wy - ft))" == "174 116" ]] || fail "restored at $((wx - fl)),$((wy - ft)), expected 174,116"
fi
echo "PASS: ${size}${strut_dock:+ with openbox and a panel of $panel}: M = $m, start panel in place, no scroll bar, six lines, keyboard back"
