#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind child's whole exercise read on a braille display through the real
# Orca: the Orca session of orca_test.sh, and a display of 40 cells that
# BRLTTY's TTY driver draws in a private terminal (tmux), its text on one
# line and its dots below, reached by Orca on a BrlAPI socket of its own,
# without a key. orca_braille_test.py plays the exercise and reads what the
# display showed, and what Orca's log says it sent.
# Usage: orca_braille_test.sh QUORVI uncontracted|contracted [KEEP_DIR]
set -euo pipefail
program=$1
mode=$2
keep=${3:-}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
# shellcheck source-path=SCRIPTDIR source=orca_session.sh
source "$here/orca_session.sh"
# shellcheck source-path=SCRIPTDIR source=braille_display.sh
source "$here/braille_display.sh"
begin_orca_session "$@"

timeout 200 /usr/bin/python3 "$here/orca_braille_test.py" "$program" "$work" "$orca_pid" "$mode" </dev/null ||
  fail "the braille display did not show what it should (logs: ${keep:-pass a directory to keep them})"
