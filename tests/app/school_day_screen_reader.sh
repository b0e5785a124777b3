#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The school day (tst_school_day) with a screen reader's share of the work:
# on a private X server, with a private D-Bus session and the AT-SPI
# accessibility bus, Qt's accessibility bridge on, and a client on the bus
# that asks for every kind of event (atspi_listener.py), as Orca does. The
# day itself fails if the bridge is not active or the resident set grows by
# 1 MiB or more; here the listener must also have heard the day's
# announcements. Only under QUORVI_LONG=1, like the day offscreen;
# QUORVI_LISTENER_READS=1 makes the listener read each event's object too.
# Usage: school_day_screen_reader.sh TST_SCHOOL_DAY [KEEP_DIR]
# (KEEP_DIR receives the listener's counts of events by type)
set -euo pipefail
day=$1
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${QUORVI_LONG:-0}" == 0 ]]; then
  echo "SKIP   : set QUORVI_LONG=1 to play a school day of 10,000 exercises with a screen reader listening"
  exit 0
fi

# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
on_private_bus "$0" "$@"
new_session_work
start_x_session

reads=()
[[ "${QUORVI_LISTENER_READS:-0}" == 0 ]] || reads=(--read)
/usr/bin/python3 "$here/atspi_listener.py" "${reads[@]}" "$work/listening" "$work/events.txt" >"$work/listener.log" 2>&1 &
listener=$!
session_process "$listener"
for _ in $(seq 100); do
  [[ -s "$work/listening" ]] && break
  sleep 0.1
done
[[ -s "$work/listening" ]] || fail "the listener did not register"

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUORVI_SCREEN_READER=1 \
  "$day" </dev/null || fail "the school day failed"

# The counts are written as the listener ends.
kill "$listener"
timeout 20 tail --pid="$listener" -f /dev/null || fail "the listener did not end"
[[ -s "$work/events.txt" ]] || fail "the listener wrote no counts"
echo "events heard, by type:"
cat "$work/events.txt"
[[ -z "$keep" ]] || { mkdir -p "$keep" && cp "$work/events.txt" "$keep/"; }

# Each exercise announces its start and its end: the notification that
# carries an announcement is shown at least twice an exercise.
exercises=${QUORVI_EXERCISES:-10000}
shown=$(awk '$2 == "object:state-changed:showing" { n += $1 } END { print n + 0 }' "$work/events.txt")
((shown >= 2 * exercises)) ||
  fail "the listener heard $shown showing changes, fewer than two announcements an exercise"
echo "PASS: $exercises exercises with the bridge on and a listener; $shown showing changes heard"
