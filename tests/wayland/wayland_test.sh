#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Starts Weston with its headless backend (drawing with pixman into memory),
# the desktop shell and our key module, on a private runtime dir and socket,
# with a private D-Bus session for the accessibility bus, and lets
# one_step_test.py run the program on it, or, with "touch", touch_test.py
# play a whole exercise by touch on a screen of WIDTHxHEIGHT. The screenshots
# they take stay in OUT (quorvi_on_wayland_maximized.png, ..._step.png;
# quorvi_touch_on_wayland_WIDTHxHEIGHT_held.png, ..._pad.png, ..._end.png).
# Usage: wayland_test.sh QUORVI WESTON_KEYS_MODULE OUT [touch WIDTHxHEIGHT]
set -euo pipefail
program=$1
module=$2
out=$3
mode=${4:-keys}
here=$(cd "$(dirname "$0")" && pwd)
size=${5:-1366x768}

# shellcheck source-path=SCRIPTDIR/../app source=../app/private_session.sh
source "$here/../app/private_session.sh"
on_private_bus "$0" "$@"
new_session_work
# shellcheck disable=SC2034 # read by fail
fail_log_lines=30
# Nothing of an X server, if there is one, may take part.
unset DISPLAY
export QUORVI_WESTON_KEYS=$work/keys
mkfifo "$QUORVI_WESTON_KEYS"
socket=quorvi-$$

# No on-screen keyboard (weston-keyboard): nothing here types through it,
# and a touch test must do without one.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[input-method]
path=
INI

# --debug lets any client take screenshots through weston_screenshooter;
# the proto scope logs every request, so the app id can be read back.
weston --backend=headless-backend.so --use-pixman --width="${size%x*}" --height="${size#*x}" \
  --socket="$socket" --config="$work/weston.ini" --modules="$module" --debug \
  --logger-scopes=log,proto --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
session_process "$weston_pid"
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && grep -q "launching.*weston-desktop-shell" "$work/weston.log" 2>/dev/null && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston ended"
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "weston did not open its socket"
export WAYLAND_DISPLAY=$socket
echo "weston on $WAYLAND_DISPLAY"
start_accessibility WAYLAND_DISPLAY

status=0
if [[ "$mode" == touch ]]; then
  timeout 240 /usr/bin/python3 "$here/touch_test.py" "$program" "$work/program.log" "$work" "$size" \
    "$QUORVI_WESTON_KEYS" </dev/null || status=$?
  for shot in held pad end; do
    [[ -f "$work/$shot.png" ]] && cp "$work/$shot.png" "$out/quorvi_touch_on_wayland_${size}_$shot.png"
  done
  ((status == 0)) || fail "the program on Weston does not play by touch"
else
  timeout 90 /usr/bin/python3 "$here/../app/one_step_test.py" wayland "$program" "$work/program.log" "$work" "$size" \
    "$QUORVI_WESTON_KEYS" </dev/null || status=$?
  for shot in maximized step; do
    [[ -f "$work/$shot.png" ]] && cp "$work/$shot.png" "$out/quorvi_on_wayland_$shot.png"
  done
  ((status == 0)) || fail "the program on Weston is wrong"
fi
# Docks match the window to the desktop file by this.
grep -q 'xdg_toplevel@[0-9]*\.set_app_id("io\.github\.quorvi\.quorvi")' "$work/weston.log" ||
  fail "the window's app id is not io.github.quorvi.quorvi: $(grep -o 'set_app_id([^)]*)' "$work/weston.log" | sort -u)"
echo "app id io.github.quorvi.quorvi"
