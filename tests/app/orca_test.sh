#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A blind child's whole exercise, heard through the real Orca: a private X
# server, D-Bus session and accessibility bus, an Italian locale, a speech
# dispatcher of our own whose only voice writes down the words it is given
# (after its own reading of signs such as "×" as "per"), and Orca with its
# debug log on and settings of its own. orca_test.py then starts the program,
# plays it from the keyboard and checks what was said.
# Usage: orca_test.sh QUORVI [KEEP_DIR]  (KEEP_DIR receives the logs)
set -euo pipefail
program=$1
keep=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
# shellcheck source-path=SCRIPTDIR source=orca_session.sh
source "$here/orca_session.sh"
begin_orca_session "$@"

timeout 150 /usr/bin/python3 "$here/orca_test.py" "$program" "$work" "$orca_pid" </dev/null ||
  fail "Orca did not say what it should (logs: ${keep:-pass a directory to keep them})"
