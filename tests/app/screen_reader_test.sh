#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program on a private X server and a private D-Bus session
# with the AT-SPI accessibility bus, and lets screen_reader_test.py read it
# the way a screen reader does. Usage: screen_reader_test.sh QUORVI
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# A session bus of our own, so nothing of the desktop (if any) is touched;
# the accessibility bus is started on it by D-Bus activation.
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
echo "session bus $DBUS_SESSION_BUS_ADDRESS"

# Services started by activation from now on (the accessibility bus, its
# registry, which sends the reader's keys through XTest) must see this server.
dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.UpdateActivationEnvironment \
  "dict:string:string:DISPLAY,$DISPLAY,XDG_RUNTIME_DIR,$XDG_RUNTIME_DIR" >/dev/null ||
  fail "cannot pass the display to the session bus"

# The accessibility bus, started by D-Bus activation on the first request;
# the registry follows on that bus when the reader first asks for events.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
  fail "the accessibility bus did not start"

timeout 90 /usr/bin/python3 "$here/screen_reader_test.py" "$program" "$work/program.log" </dev/null ||
  fail "the screen reader's view is wrong"
