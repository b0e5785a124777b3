#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one_step_test.py against the real program on a private X server of
# 1366 x 768 without a window manager, with a private D-Bus session and its
# accessibility bus: the window fills the screen, one step is played with
# keys, and the greyed text of the worked cells is measured on the
# screenshot. The screenshots stay in OUT (maximized.png, step.png).
# Usage: one_step_x_test.sh QUORVI OUT
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)

if [[ -z "${QUORVI_PRIVATE_BUS:-}" ]]; then
  exec env QUORVI_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

# shellcheck source-path=SCRIPTDIR source=private_x_server.sh
source "$here/private_x_server.sh"
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
x_server_pid=""
finish() {
  set +e
  stop_processes "$x_server_pid"
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s "$log" ]] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
  done
  exit 1
}

start_private_x_server "$work"
# The registry, started by activation, sends the keys through this server.
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.UpdateActivationEnvironment \
  "dict:string:string:DISPLAY,$DISPLAY,XDG_RUNTIME_DIR,$XDG_RUNTIME_DIR" >/dev/null ||
  fail "cannot pass the display to the session bus"
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

status=0
timeout 90 /usr/bin/python3 "$here/one_step_test.py" xcb "$program" "$work/program.log" "$work" 1366x768 \
  </dev/null || status=$?
for shot in maximized step; do
  [[ -f "$work/$shot.png" ]] && cp "$work/$shot.png" "$out/one_step_on_x_server_$shot.png"
done
((status == 0)) || fail "the program on the X server is wrong"
