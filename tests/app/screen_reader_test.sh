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
# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
# The accessibility bus and its registry, which sends the reader's keys
# through XTest, on this X server.
begin_x_session "$@"

timeout 90 /usr/bin/python3 "$here/screen_reader_test.py" "$program" "$work/program.log" </dev/null ||
  fail "the screen reader's view is wrong"
