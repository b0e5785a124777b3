# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash

# A braille display for a test that listens to Orca (orca_session.sh, sourced
# first): a display of 40 cells that BRLTTY's TTY driver draws in a private
# terminal (tmux, $work/tmux.sock), its text on one line and its dots below,
# reached by Orca on a BrlAPI socket of its own. Orca's braille is on, in
# $mode: uncontracted (Orca's default) or contracted Italian. Sourcing this
# file defines before_orca, which begin_orca_session runs.

# Orca's braille settings, then the display, before Orca starts.
before_orca() {
  local contracted=false
  [[ $mode == contracted ]] && contracted=true
  cat >"$work/orca/user-settings.conf" <<CONF
{"general": {"enableBraille": true, "enableContractedBraille": $contracted,
  "brailleContractionTable": "/usr/share/liblouis/tables/it-it-comp6.utb",
  "startingProfile": ["Default", "default"], "activeProfile": ["Default", "default"]},
 "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": true,
  "enableContractedBraille": $contracted,
  "brailleContractionTable": "/usr/share/liblouis/tables/it-it-comp6.utb"}},
 "pronunciations": {}, "keybindings": {}}
CONF
  start_braille_display
}

# A tmux server of our own holds the terminal; BRLTTY draws into its pane.
# The BrlAPI socket is a number of BRLTTY's socket folder: a test takes one
# by a lock that it holds while it runs (the kernel drops it as the test
# ends, however it ends), so two runs started together never try the same
# number; a number whose socket exists is in use by someone else's BRLTTY.
start_braille_display() {
  local n tty
  tmux -S "$work/tmux.sock" new-session -d -x 80 -y 4 "sleep 100000"
  session_process "$(tmux -S "$work/tmux.sock" display -p '#{pid}')"
  tty=$(tmux -S "$work/tmux.sock" display -p '#{pane_tty}')
  for n in $(shuf -i 100-999 -n 40); do
    exec {brlapi_lock}>>"${TMPDIR:-/tmp}/quorvi-brlapi-$n.lock"
    if ! flock -n "$brlapi_lock" || [[ -e /var/lib/BrlAPI/$n ]]; then
      exec {brlapi_lock}>&-
      continue
    fi
    start_brltty "$tty" "$n" && return 0
    exec {brlapi_lock}>&-
  done
  fail "no free BrlAPI socket"
}

# start_brltty TTY N: BRLTTY on the socket number N, waited for until the
# socket is there and its BRLTTY still runs (a busy machine may take long).
start_brltty() {
  local pid
  brltty -n -e -b tt -d "$1" -B lines=1 -t it -x no -f /dev/null -U "$work" -W "$work" \
    -A "auth=none,host=:$2" -P "$work/brltty.pid" -l info -L "$work/brltty.log" \
    >"$work/brltty-out.log" 2>&1 &
  pid=$!
  session_process "$pid"
  for _ in $(seq 600); do
    [[ -S /var/lib/BrlAPI/$2 ]] && break
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  if ! [[ -S /var/lib/BrlAPI/$2 ]] || ! kill -0 "$pid" 2>/dev/null; then
    fail "BRLTTY opened no BrlAPI socket: $(tail -n 5 "$work/brltty-out.log")"
  fi
  export BRLAPI_HOST=:$2 BRLAPI_AUTH=none
}
