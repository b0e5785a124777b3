# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests that run the real program on an X server of their own.
#
# stop_processes PID...: ends each of them, in the order given, and waits
# for it; a pid already gone or empty is skipped.
stop_processes() {
  local pid
  for pid in "$@"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# start_private_x_server WORK [WIDTHxHEIGHT]: starts Xvfb with one screen of
# that size (1366 x 768 unless told) on a display it picks itself (free by
# construction), waits until it is up and exports DISPLAY. Its pid is left in
# x_server_pid for the caller's cleanup; its log is WORK/xvfb.log. Calls the
# caller's fail on a failed start.
#
# -noreset: an X server resets itself whenever its last client leaves, and a
# client that connects during the reset is refused. The tests' own short-lived
# clients (a window lookup, a key, a screenshot) often leave before the
# program has connected, which made a program fail to start now and then.
start_private_x_server() {
  local work=$1 size=${2:-1366x768}
  # Xvfb writes the number of the display it took to fd 3.
  Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  # shellcheck disable=SC2034 # read by the caller
  x_server_pid=$!
  for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  [[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  echo "X server on $DISPLAY"
}
