#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# orca_session.sh PROGRAM SCENARIO [TRANSCRIPT]: runs inside
# with_accessibility_bus.sh. Starts speech-dispatcher with a private
# configuration whose only voice writes every utterance with its time to a
# file, Orca with default settings, and PROGRAM (with QUEENS_ARGS); plays
# SCENARIO with xdotool, lines of:
#   key KEYSYM -> FOCUS   one key, then FOCUS is where the focus must be: the
#                         focused control's accessible name, or a square's
#                         name ("e4") or "board" for any square; names in
#                         several languages separated by "|"
#   type TEXT -> FOCUS    the same for typed text
#   zoom KEYSYM -> FOCUS  the same for a zoom key, which "key" refuses: a
#                         scenario that zooms sets the usual size again
#   hear TEXT             Orca said TEXT (part of an utterance) since the
#                         last key, within 3 s; "|" separates languages
#   never TEXT            Orca says TEXT at no time of the run (checked at its end)
#   not TEXT              Orca did not say TEXT since the last key, 1.5 s after it
#   wait SECONDS, note TEXT, shot FILE
# ("#" starts a comment); prints the transcript: seconds since the start,
# then what Orca said, or "--" and a note. Fails, naming the scenario and
# the key, when the focus is elsewhere; fails when speech-dispatcher or Orca
# dies, or when the locale asked for (LANG) is not installed.
set -uo pipefail
program=$1 scenario=$2
name=$(basename "$scenario")
fail() {
  echo "orca_session: $name: $*" >&2
  # The last of what was heard, to see what went wrong.
  [ -s "${transcript:-}" ] && LC_ALL=C sort -n -s -k1,1 "$transcript" | tail -n 12 | sed 's/^[0-9]*\.[0-9]*/  heard:/' >&2
  kill "${program_pid:-}" "${orca_pid:-}" "${watch_pid:-}" 2>/dev/null
  sleep 0.5
  kill -KILL "${orca_pid:-}" 2>/dev/null
  [ -n "${QUEENS_ORCA_KEEP:-}" ] && [ -n "${scratch:-}" ] && cp -r "$scratch" "$QUEENS_ORCA_KEEP"
  exit 1
}
# A language that is not installed silences speech-dispatcher's voices.
if [ -n "${LANG:-}" ] && [ "$LANG" != C ] && [ "$LANG" != C.UTF-8 ] && [ "$LANG" != POSIX ]; then
  wanted=$(printf '%s' "$LANG" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
  locale -a | tr 'A-Z' 'a-z' | grep -qx "$wanted" || fail "the locale $LANG is not installed (locale -a); see locale-gen"
fi
here=$(cd "$(dirname "$0")" && pwd)
scratch=$XDG_RUNTIME_DIR/orca
mkdir -p "$scratch/speechd/modules" "$scratch/home"
transcript=${3:-$scratch/transcript}
: >"$transcript"

# Settings and caches of speech-dispatcher, libao and Orca stay in the scratch folder.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export GSETTINGS_BACKEND=memory
echo "default_driver=null" >"$HOME/.libao"

cat >"$scratch/speechd/speechd.conf" <<CONF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
LogLevel 1
# The module only writes; the audio output, which must exist, plays nothing.
AudioOutputMethod "libao"
CONF
cat >"$scratch/speechd/modules/file.conf" <<CONF
GenericExecuteSynth "$here/speak_to_file.sh '$transcript' '\$DATA'"
$(for l in en de fr es it nl pl pt ru ja zh; do
  printf 'GenericLanguage "%s" "%s" "utf-8"\nAddVoice "%s" "MALE1" "file"\n' "$l" "$l" "$l"
done)
GenericMaxChunkLength 4000
CONF
export SPEECHD_ADDRESS="unix_socket:$scratch/speechd.sock"
speech-dispatcher -s -t 0 -c unix_socket -S "$scratch/speechd.sock" -C "$scratch/speechd" \
  -L "$scratch" -P "$scratch/speechd.pid" >"$scratch/speechd.out" 2>&1 &
for _ in $(seq 50); do [ -S "$scratch/speechd.sock" ] && break; sleep 0.1; done
[ -S "$scratch/speechd.sock" ] || fail "speech-dispatcher did not start: $(tail -n 3 "$scratch/speechd.out")"
speechd_alive() { [ -s "$scratch/speechd.pid" ] && kill -0 "$(cat "$scratch/speechd.pid")" 2>/dev/null; }

# Orca runs once per user: "--replace" would kill any other one, a session's
# of someone else's. Sessions of this harness wait for each other instead.
exec 9>"${TMPDIR:-/tmp}/queens-orca-$(id -u).lock"
flock -w 900 9 || fail "another Orca session of this harness held the lock for 15 minutes"
# The last session's Orca may still be ending.
for _ in $(seq 100); do pgrep -u "$(id -u)" -x orca >/dev/null || break; sleep 0.1; done
pgrep -u "$(id -u)" -x orca >/dev/null && fail "another Orca runs for this user (pgrep -x orca); it is left alone"
orca 9>&- >"$scratch/orca.out" 2>&1 &
orca_pid=$!
# Orca greets once it is ready, in the language of the session: any utterance will do.
for _ in $(seq 300); do [ -s "$transcript" ] && break; kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$orca_pid" 2>/dev/null || fail "Orca died at its start: $(tail -n 3 "$scratch/orca.out")"
[ -s "$transcript" ] || fail "Orca said nothing in 30 s (speech-dispatcher: $(tail -n 2 "$scratch/speechd.out"))"

# The status bar's messages, to time what Orca says against them.
/usr/bin/python3 "$here/status_watch.py" "$transcript" "$scratch/focus" 9>&- >"$scratch/watch.out" 2>&1 &
watch_pid=$!
for _ in $(seq 50); do grep -q listening "$scratch/watch.out" && break; sleep 0.1; done

# Addresses the program opens are written down, not opened.
mkdir -p "$scratch/bin"
cat >"$scratch/bin/xdg-open" <<OPEN
#!/bin/sh
printf '%s -- opened %s\n' "\$(date +%s.%N)" "\$1" >>"$transcript"
OPEN
chmod +x "$scratch/bin/xdg-open"

start=$(date +%s.%N)
# shellcheck disable=SC2086 # QUEENS_ARGS is a list of arguments
PATH=$scratch/bin:$PATH TZ=UTC QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} %{message}" "$program" ${QUEENS_ARGS:-} 9>&- >"$scratch/program.out" 2>&1 &
program_pid=$!
for _ in $(seq 100); do
  # Not --sync, which waits for ever for a program that died at its start.
  window=$(xdotool search --limit 1 --pid "$program_pid" --onlyvisible 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended at its start: $(tail -n 3 "$scratch/program.out")"
  sleep 0.1
done
[ -n "$window" ] || fail "the program showed no window in 10 s"
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 2

note() { printf '%s -- %s\n' "$(date +%s.%N)" "$*" >>"$transcript"; }
# The focus as the watcher last saw it: "NAME<TAB>PARENT NAME<TAB>LABEL...".
# FOCUS may name the control in several languages: "reset|leeren".
focus_matches() {
  local focused parent labels expected label
  IFS=$'\t' read -r focused parent labels <"$scratch/focus" 2>/dev/null || return 1
  IFS='|' read -ra names <<<"$1"
  IFS=$'\t' read -ra labels <<<"$labels"
  for expected in "${names[@]}"; do
    [ "$focused" = "$expected" ] || [ "${focused%% *}" = "$expected" ] || [ "$parent" = "$expected" ] && return 0
    for label in "${labels[@]}"; do [ "${label//&/}" = "$expected" ] && return 0; done
  done
  return 1
}
# What Orca said since line FROM of the transcript: the utterances, without the notes.
said_since() { tail -n +"$1" "$transcript" | grep -v '^[0-9.]* -- ' | cut -d' ' -f2-; }
said_contains() {  # TEXT [FROM]: one of TEXT's "|" alternatives, kept in $matched, is in what was said
  local expected
  IFS='|' read -ra names <<<"$1"
  for expected in "${names[@]}"; do
    matched=$expected
    said_since "${2:-1}" | grep -qF -- "$expected" && return 0
  done
  return 1
}
# The window's zoom keys would change what every later step finds.
zoom_key() { [[ ${1,,} =~ (^|[[:space:]])ctrl\+(plus|minus|equal|0|kp_add|kp_subtract|kp_0)($|[[:space:]]) ]]; }
pending="" pending_what="" step=0 key_line=1 never=()
check_focus() {  # the previous key's focus, once its waits are over
  [ -n "$pending" ] || return 0
  for _ in $(seq 20); do focus_matches "$pending" && break; sleep 0.1; done
  focus_matches "$pending" ||
    fail "$pending_what: the focus is on '$(tr '\t' '/' <"$scratch/focus" 2>/dev/null)', expected '$pending'"
  pending=""
}
alive() {
  kill -0 "$orca_pid" 2>/dev/null || fail "$1: Orca died: $(tail -n 3 "$scratch/orca.out")"
  speechd_alive || fail "$1: speech-dispatcher died: $(tail -n 3 "$scratch/speechd.out")"
  kill -0 "$program_pid" 2>/dev/null || fail "$1: the program ended: $(tail -n 3 "$scratch/program.out")"
}
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%%#*}
  read -r verb rest <<<"$line"
  case $verb in
    key | type | zoom)
      check_focus
      step=$((step + 1))
      [[ $rest == *" -> "* ]] || fail "step $step ($verb $rest): no '-> FOCUS' after the key"
      what=${rest%% -> *} pending=${rest#* -> } pending_what="step $step ($verb $what)"
      [ "$verb" = key ] && zoom_key "$what" && fail "$pending_what: a zoom key; the scenarios leave the zoom as it is"
      alive "$pending_what"
      note "${verb/zoom/key} $what"
      key_line=$(wc -l <"$transcript")
      if [ "$verb" = type ]; then xdotool type --delay 50 "$what"; else xdotool key $what; fi ;;
    hear)
      for _ in $(seq 30); do said_contains "$rest" "$key_line" && break; sleep 0.1; done
      said_contains "$rest" "$key_line" ||
        fail "$pending_what: Orca did not say '$rest'; it said: $(said_since "$key_line" | paste -sd'/' -)" ;;
    never) never+=("$rest") ;;
    not)
      sleep 1.5
      said_contains "$rest" "$key_line" &&
        fail "$pending_what: Orca said '$matched': $(said_since "$key_line" | paste -sd'/' -)" ;;
    "") ;;
    wait) sleep "$rest" ;;
    note) note "$rest" ;;
    shot) import -window root "$rest" ;;
    *) fail "unknown step '$verb'" ;;
  esac
done <"$scenario"
check_focus
sleep 1
alive "the end"
for text in "${never[@]}"; do
  said_contains "$text" && fail "Orca said '$matched': $(said_since 1 | grep -F -- "$matched" | head -n 3 | paste -sd'/' -)"
done

kill "$program_pid" "$orca_pid" "$watch_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
# Orca, busy without its program, may not heed TERM; the next session waits for it to end.
for _ in $(seq 30); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$orca_pid" 2>/dev/null
# Logs of the run, for when nothing is heard.
[ -n "${QUEENS_ORCA_KEEP:-}" ] && cp -r "$scratch" "$QUEENS_ORCA_KEEP"
# In the order things happened; the program's complaints to the reader's bus too.
# The program speaks the user's language; the times are read in the C locale.
LC_ALL=C sort -n -s -k1,1 "$transcript" | LC_ALL=C awk -v t0="$start" '$1 >= t0 { $1 = sprintf("%7.3f", $1 - t0); print }'
# The program's complaints about the reader's bus, at their time of day.
day=$(TZ=UTC date -d "$(TZ=UTC date +%F) 00:00" +%s)
LC_ALL=C awk -v day="$day" -v t0="$start" '/keyEventError/ {
  split($1, t, ":"); printf "%7.3f program: %s %s\n", day + t[1] * 3600 + t[2] * 60 + t[3] - t0, $2, $3 }' "$scratch/program.out"
true
