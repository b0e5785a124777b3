# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash

# What every test that listens to Orca needs beside the private session of
# private_session.sh (sourced first): an Italian locale, a speech dispatcher
# whose only voice writes down the words it is given into $work/spoken.txt,
# and Orca itself with its debug log in $work/orca.log. Typical use:
#
#   begin_orca_session "$@"    # sets orca_pid
#
# A test that starts processes of its own defines stop_own_processes, which
# the end of the session (end_orca_session) runs first; one that must
# prepare Orca's settings defines before_orca (start_orca_listening).

# begin_orca_session ARGS...: given the script's arguments, the script again
# on a private bus, a new work dir, a home of its own for Orca, the speech
# dispatcher and libao, end_orca_session as the EXIT trap, the Italian
# locale, the X server and the accessibility bus (which take the locale and
# the home), then the speech dispatcher and Orca; sets orca_pid.
begin_orca_session() {
  on_private_bus "$0" "$@"
  new_session_work
  fresh_home
  trap end_orca_session EXIT
  italian_locale
  start_x_session LOCPATH LANG HOME
  start_orca_listening
}

# end_orca_session: for the EXIT trap: the test's own processes
# (stop_own_processes, if it has that function), every process of the
# session, Orca's among them, then its logs kept and the work dir removed.
end_orca_session() {
  set +e
  if declare -F stop_own_processes >/dev/null; then
    stop_own_processes
  fi
  stop_session_processes
  keep_logs
  end_session
}

# What Orca said and its logs, into the folder $keep names (if any); Orca's
# log is complete only once it has ended (stop_session_processes).
keep_logs() {
  [[ -n "${keep:-}" ]] || return 0
  mkdir -p "$keep"
  cp "$work"/*.log "$work"/spoken.txt "$keep"/ 2>/dev/null
}

# Before start_x_session, whose programs must take the locale.
italian_locale() {
  # An Italian locale of our own, so Orca's own words (role names too) are
  # Italian and the speech dispatcher reads signs with its Italian table.
  mkdir "$work/locale"
  localedef -i it_IT -f UTF-8 "$work/locale/it_IT.UTF-8" >"$work/localedef.log" 2>&1 ||
    fail "cannot build the it_IT.UTF-8 locale: $(cat "$work/localedef.log")"
  export LOCPATH=$work/locale
  export LANG=it_IT.UTF-8 LANGUAGE=it
  unset LC_ALL LC_CTYPE LC_MESSAGES
}

# After start_x_session; sets orca_pid.
start_orca_listening() {
# The speech dispatcher: its symbol tables as installed (they turn "×" into
# "per"), and one output module, a generic one that appends every text it is
# to say to spoken.txt. There is no sound card: libao's null driver.
mkdir -p "$work/speech/modules" "$work/speech-logs" "$XDG_CONFIG_HOME/speech-dispatcher"
# Should ours stop, nobody may start another one that would outlive the test.
echo "DisableAutoSpawn" >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo "default_driver=null" >"$HOME/.libao"
cat >"$work/speech/speechd.conf" <<EOF
LogLevel 3
DefaultLanguage "it"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
AudioOutputMethod "libao"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
EOF
cat >"$work/speech/modules/recorder.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >> $work/spoken.txt"
GenericLanguage "it" "it" "utf-8"
AddVoice "it" "male1" "it"
DefaultVoice "it"
EOF
: >"$work/spoken.txt"
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speech" \
  --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
  --log-dir "$work/speech-logs" >"$work/speech-dispatcher.log" 2>&1 &
session_process $!
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]] && break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]] ||
  fail "the speech dispatcher did not start: $(cat "$work/speech-dispatcher.log")"

# Orca's launcher refuses to start while any process of this user is named
# orca, on any display ("Un altro processo del lettore di schermo è già in
# esecuzione"): a blind developer's own Orca, another test's. This one has
# buses, a home and a speech dispatcher of its own, so the check is skipped;
# and it takes another name, so that it stops no other Orca in turn (nor is
# ended by an "orca --replace" elsewhere). The launcher's main reads its
# module's own globals, not the copy run_path returns: the patch goes there.
mkdir "$work/orca"
# A test that needs more of Orca (its settings, a braille display) defines
# before_orca, which runs here, with Orca's user-prefs dir made and empty.
if declare -F before_orca >/dev/null; then
  before_orca
fi
/usr/bin/python3 -c '
import runpy, sys
sys.argv = ["orca"] + sys.argv[1:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"].__globals__
launcher["otherOrcas"] = lambda: []
name_process = launcher["setProcessName"]
launcher["setProcessName"] = lambda name: name_process("quorvi-orca")
sys.exit(launcher["main"]())
' --user-prefs "$work/orca" --debug-file "$work/orca.log" >"$work/orca-out.log" 2>&1 &
orca_pid=$!
session_process "$orca_pid"
for _ in $(seq 300); do
  grep -q . "$work/spoken.txt" && break
  sleep 0.1
done
grep -q . "$work/spoken.txt" || fail "Orca said nothing at start: $(tail -n 20 "$work/orca-out.log")"
}
