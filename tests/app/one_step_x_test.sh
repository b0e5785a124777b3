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

# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
# The registry, started by activation, sends the keys through this server.
begin_x_session "$@"

status=0
timeout 90 /usr/bin/python3 "$here/one_step_test.py" xcb "$program" "$work/program.log" "$work" 1366x768 \
  </dev/null || status=$?
for shot in maximized step; do
  [[ -f "$work/$shot.png" ]] && cp "$work/$shot.png" "$out/one_step_on_x_server_$shot.png"
done
((status == 0)) || fail "the program on the X server is wrong"
