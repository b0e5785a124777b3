#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The school day (tst_school_day) with a screen reader's share of the work:
# on a private X server, with a private D-Bus session and the AT-SPI
# accessibility bus, Qt's accessibility bridge on, and a client on the bus
# that asks for every kind of event (atspi_listener.py), as Orca does. The
# day itself fails if the bridge is not active or the resident set grows by
# 1 MiB or more; here the listener must also have heard the new
# description of every question. Only under QUORVI_LONG=1, like the day
# offscreen.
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

/usr/bin/python3 "$here/atspi_listener.py" "$work/listening" "$work/events.txt" >"$work/listener.log" 2>&1 &
listener=$!
session_process "$listener"
for _ in $(seq 100); do
  [[ -s "$work/listening" ]] && break
  sleep 0.1
done
[[ -s "$work/listening" ]] || fail "the listener did not register"

QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QUORVI_SCREEN_READER=1 \
  "$day" </dev/null | tee "$work/day.log" || fail "the school day failed"

# The counts are written as the listener ends, once it has counted what
# was still queued for it.
kill "$listener"
timeout 120 tail --pid="$listener" -f /dev/null || fail "the listener did not end"
[[ -s "$work/events.txt" ]] || fail "the listener wrote no counts"
echo "events heard, by type:"
cat "$work/events.txt"
[[ -z "$keep" ]] || { mkdir -p "$keep" && cp "$work/events.txt" "$keep/"; }

# Every question the day asked gave the answer box a new description, and
# the listener heard each one. (A name change carries no name from Qt, only
# the object: what the announcements said cannot be counted without calls.)
steps=$(sed -n 's/.* exercises (\([0-9]*\) steps,.*/\1/p' "$work/day.log")
[[ -n "$steps" ]] || fail "the day did not say how many steps it played"
count() { awk -v kind="$1" '$2 == kind { n += $1 } END { print n + 0 }' "$work/events.txt"; }
described=$(count object:property-change:accessible-description)
((described >= steps)) || fail "the listener heard $described new descriptions for $steps questions"
shown=$(count object:state-changed:showing)
echo "PASS: $steps questions, $described new descriptions and $shown showing changes heard"
