#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition's start and whole exercise, heard through the real
# Orca in a real Chromium or Firefox ESR (QUORVI_ENGINE; with a window, as a
# child's): the private session of
# private_session.sh, an Italian locale, a speech dispatcher whose only
# voice writes down the words it is given, and Orca with settings and a
# debug log of its own. orca_web_test.py serves the edition, starts Chromium,
# plays from the keyboard and checks what was said.
# With QUORVI_BRAILLE set (uncontracted or contracted), Orca's braille is on
# too, shown on a display of braille_display.sh, and orca_web_braille_test.py
# also reads what the display showed.
# Usage: orca_web_test.sh EDITION_DIR [KEEP_DIR]  (KEEP_DIR receives the logs)
set -euo pipefail
edition=$(cd "$1" && pwd)
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
app_tests=$(cd "$here/../app" && pwd)

# shellcheck source-path=SCRIPTDIR source=../app/private_session.sh
source "$app_tests/private_session.sh"
# shellcheck source-path=SCRIPTDIR source=../app/orca_session.sh
source "$app_tests/orca_session.sh"
driver=$here/orca_web_test.py
mode=${QUORVI_BRAILLE:-}
if [[ -n "$mode" ]]; then
  driver=$here/orca_web_braille_test.py
  # shellcheck source-path=SCRIPTDIR source=../app/braille_display.sh
  source "$app_tests/braille_display.sh"
fi
driver_pid=
# The driver leads a process group of its own: the browser, chromedriver
# and the web server end with it, even when the driver was cut short.
stop_own_processes() {
  [[ -n "$driver_pid" ]] || return 0
  kill -TERM -- "-$driver_pid" 2>/dev/null
  timeout 10 tail --pid="$driver_pid" -f /dev/null || kill -KILL -- "-$driver_pid" 2>/dev/null
  sleep 0.5
  kill -KILL -- "-$driver_pid" 2>/dev/null
}
begin_orca_session "$@"

# Its own process group (setsid), so that stop_own_processes can end all it started.
setsid timeout 200 /usr/bin/python3 "$driver" "$edition" "$work" "$orca_pid" "$mode" </dev/null &
driver_pid=$!
wait "$driver_pid" || fail "Orca did not say what it should (logs: ${keep:-pass a directory to keep them})"
