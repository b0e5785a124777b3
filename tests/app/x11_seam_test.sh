#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program needs the X11 libraries only when built with its X11 code: a
# build without it must start where they are not installed.
# Usage: x11_seam_test.sh QUORVI WITH_X11(0|1)
set -euo pipefail
program=$1
with_x11=$2
needed=$(objdump -p "$program" | sed -n 's/^ *NEEDED *//p')
echo "$program needs:" $needed
if grep -q '^libxcb' <<<"$needed"; then needs_x11=1; else needs_x11=0; fi
if [[ "$needs_x11" != "$with_x11" ]]; then
  echo "FAIL: built with X11 code: $with_x11; needs libxcb: $needs_x11" >&2
  exit 1
fi
echo "PASS"
