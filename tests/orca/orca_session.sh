#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# orca_session.sh PROGRAM SCENARIO [TRANSCRIPT]: runs inside
# with_accessibility_bus.sh. Starts speech-dispatcher with a private
# configuration whose only voice writes every utterance with its time to a
# file, Orca with default settings, and PROGRAM; plays SCENARIO (lines
# "key KEYSYM...", "type TEXT", "wait SECONDS", "note TEXT", "shot FILE";
# "#" starts a comment; the keys of one line a quarter second apart) with xdotool; prints the transcript: seconds since
# the start, then what Orca said, or "--" and a note.
set -uo pipefail
program=$1 scenario=$2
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

orca --replace >"$scratch/orca.out" 2>&1 &
orca_pid=$!
# Orca greets with "Screen reader on." once it is ready.
for _ in $(seq 300); do grep -qi "screen reader on" "$transcript" && break; sleep 0.1; done

# The status bar's messages, to time what Orca says against them.
/usr/bin/python3 "$here/status_watch.py" "$transcript" >"$scratch/watch.out" 2>&1 &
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
PATH=$scratch/bin:$PATH TZ=UTC QT_MESSAGE_PATTERN="%{time hh:mm:ss.zzz} %{message}" "$program" >"$scratch/program.out" 2>&1 &
program_pid=$!
for _ in $(seq 100); do
  window=$(xdotool search --sync --limit 1 --pid "$program_pid" --onlyvisible 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$window" 2>/dev/null
sleep 2

note() { printf '%s -- %s\n' "$(date +%s.%N)" "$*" >>"$transcript"; }
while IFS= read -r line || [ -n "$line" ]; do
  line=${line%%#*}
  read -r verb rest <<<"$line"
  case $verb in
    "") ;;
    key) note "key $rest"; xdotool key --delay 250 $rest ;;
    type) note "type $rest"; xdotool type --delay 50 "$rest" ;;
    wait) sleep "$rest" ;;
    note) note "$rest" ;;
    shot) import -window root "$rest" ;;
    *) echo "orca_session: unknown step '$verb'" >&2 ;;
  esac
done <"$scenario"
sleep 1

kill "$program_pid" "$orca_pid" "$watch_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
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
