#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the real program on a private X server of 1366 x 768 without a window
# manager, with a private D-Bus session and its accessibility bus, in a home
# of its own, as a desktop of one of three kinds:
#   light    Qt's own light palette: every text measured on screenshots
#            (text_contrast_test.py);
#   dark     a dark palette from the platform theme, qt6ct's "darker" scheme
#            (its settings in the private home): the same measurements;
#   italian  an Italian locale (built here): the window's icon, F1, the
#            answer box's context menu in Italian, the conversion error's
#            own text, Ctrl+Q (desktop_test.py).
# The screenshots stay in OUT, named after the kind.
# Usage: desktop_x_test.sh light|dark|italian QUORVI OUT
set -euo pipefail
kind=$1
program=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source-path=SCRIPTDIR source=private_session.sh
source "$here/private_session.sh"
begin_x_session "$@"
# The settings below are read by the program alone, which starts after them.
fresh_home

script=text_contrast_test.py
# What the program's environment adds; given to the test alone, which starts
# the program, so this shell never runs in a locale it has not got.
program_env=()
case $kind in
  light) ;;
  dark)
    mkdir "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
    program_env=(QT_QPA_PLATFORMTHEME=qt6ct)
    ;;
  italian)
    mkdir "$work/locale"
    localedef -i it_IT -f UTF-8 "$work/locale/it_IT.UTF-8" >"$work/localedef.log" 2>&1 ||
      fail "cannot build the it_IT.UTF-8 locale: $(cat "$work/localedef.log")"
    unset LC_ALL LC_CTYPE LC_MESSAGES
    program_env=(LOCPATH="$work/locale" LANG=it_IT.UTF-8 LANGUAGE=it)
    script=desktop_test.py
    ;;
  *) fail "unknown kind of desktop: $kind" ;;
esac

status=0
env "${program_env[@]}" timeout 150 /usr/bin/python3 "$here/$script" "$program" "$work" "$kind" </dev/null ||
  status=$?
for shot in "$work"/*.png; do
  [[ -f $shot ]] && cp "$shot" "$out/desktop_${kind}_$(basename "$shot")"
done
((status == 0)) || fail "the program on the $kind desktop is wrong"
