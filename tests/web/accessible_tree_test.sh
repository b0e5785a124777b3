#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition's accessibility tree as a screen reader reads it, in
# the engine QUORVI_ENGINE names: the private session of private_session.sh
# (its own D-Bus session, the AT-SPI bus on it, an X server large enough for
# a window of 1366 x 768 with the browser's own bars), and the browser's
# window on it with its tree on that bus. accessible_tree_test.py plays and
# reads. Usage: accessible_tree_test.sh EDITION_DIR [unittest arguments]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=../app/private_session.sh
source "$here/../app/private_session.sh"
on_private_bus "$0" "$@"
new_session_work
fresh_home
unset NO_AT_BRIDGE
export GNOME_ACCESSIBILITY=1 ACCESSIBILITY_ENABLED=1 QUORVI_ACCESSIBLE=1
start_x_session 2000x1400 HOME
timeout 800 /usr/bin/python3 "$here/accessible_tree_test.py" "$@" </dev/null ||
  fail "the accessibility tree is not what a screen reader needs"
