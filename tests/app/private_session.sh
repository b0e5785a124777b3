# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests that run the real program in a session of their own:
# a work dir with its runtime dir, a private D-Bus session with the AT-SPI
# accessibility bus on it, the X server of private_x_server.sh, and one
# cleanup that ends every process they started. Typical use:
#
#   source "$here/private_session.sh"
#   begin_x_session "$@"
#
# or, where more comes between the steps (another display server, a locale
# the session's programs must take), the steps themselves:
#
#   on_private_bus "$0" "$@"
#   new_session_work
#   start_x_session            # or, on another display server, start_accessibility

# shellcheck source-path=SCRIPTDIR source=private_x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh"

# on_private_bus SCRIPT ARGS...: runs the script again, with these arguments,
# on a session bus of its own, so nothing of the desktop (if any) is touched;
# returns at once when it already runs on one.
on_private_bus() {
  [[ -z "${QUORVI_PRIVATE_BUS:-}" ]] || return 0
  exec env QUORVI_PRIVATE_BUS=1 dbus-run-session -- bash "$@"
}

# new_session_work: a fresh private directory in `work`, with the runtime dir
# XDG_RUNTIME_DIR (exported) inside it, and end_session as the EXIT trap. A
# script with more to do at the end sets its own trap, which calls
# end_session.
new_session_work() {
  work=$(mktemp -d)
  trap end_session EXIT
  chmod 700 "$work"
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# A fresh home under the session's work directory, with its XDG folders,
# so nothing of the machine's own settings is read or written.
fresh_home() {
  export HOME=$work/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
  mkdir -m 700 "$HOME"
  mkdir -p "$XDG_CONFIG_HOME"
}

# session_process PID: a process that stop_session_processes ends.
session_pids=()
session_process() {
  session_pids+=("$1")
}

# stop_session_processes: ends the processes given to session_process, the
# last started first, then the X server of start_private_x_server, on which
# the others may draw. Each gets 10 seconds to end (Orca writes the end of its
# log as it shuts down) before it is killed.
stop_session_processes() {
  local i pid
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    pid=${session_pids[i]}
    kill "$pid" 2>/dev/null || true
    timeout 10 tail --pid="$pid" -f /dev/null || kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  session_pids=()
  stop_processes "${x_server_pid:-}"
}

# end_session: for the EXIT trap: ends every process and removes the work dir.
end_session() {
  set +e
  stop_session_processes
  [[ -z "${work:-}" ]] || rm -rf "$work"
}

# fail MESSAGE: ends the test with the message and the tail (fail_log_lines,
# 20 unless set) of each log in the work dir.
fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "${work:-/nonexistent}"/*.log; do
    [[ -s "$log" ]] && { echo "--- $(basename "$log")"; tail -n "${fail_log_lines:-20}" "$log"; } >&2
  done
  exit 1
}

# pass_to_session_bus NAME...: the services the session bus starts from now on
# (the accessibility bus, its registry that sends keys through XTest) get
# these variables with their values here.
pass_to_session_bus() {
  local name pairs=""
  for name in "$@"; do
    pairs+="${pairs:+,}$name,${!name}"
  done
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.UpdateActivationEnvironment "dict:string:string:$pairs" >/dev/null
}

# start_accessibility_bus: the accessibility bus is started by D-Bus
# activation on the first request, the registry follows on it when a reader
# first asks for events; waits until it answers (10 seconds at most), and
# fails (returns non-zero) if it never does.
start_accessibility_bus() {
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# start_accessibility NAME...: the accessibility bus on the session bus, once
# the display server runs; the services started by activation (the bus, its
# registry, which sends keys through XTest on X) see the runtime dir and the
# variables named, the display among them.
start_accessibility() {
  echo "session bus $DBUS_SESSION_BUS_ADDRESS"
  pass_to_session_bus XDG_RUNTIME_DIR "$@" || fail "cannot pass $* to the session bus"
  start_accessibility_bus || fail "the accessibility bus did not start"
}

# start_x_session [WIDTHxHEIGHT] [NAME...]: the private X server (1366 x 768
# unless told), and the accessibility bus on it (start_accessibility, with
# DISPLAY and the variables named).
# shellcheck disable=SC2120 # the size and the names are optional
start_x_session() {
  local size=1366x768
  if [[ ${1:-} =~ ^[0-9]+x[0-9]+$ ]]; then
    size=$1
    shift
  fi
  start_private_x_server "$work" "$size"
  start_accessibility DISPLAY "$@"
}

# begin_x_session ARGS...: the start of a test of the program on an X server
# of its own, given the script's arguments: the script again on a private
# bus (on_private_bus), a new work dir (new_session_work), the X server of
# 1366 x 768 and the accessibility bus on it (start_x_session).
begin_x_session() {
  on_private_bus "$0" "$@"
  new_session_work
  start_x_session
}
