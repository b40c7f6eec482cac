#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# with_accessibility_bus.sh COMMAND...: runs COMMAND (an AT-SPI client that
# starts the program it talks to) on a private X server (Xvfb) with a private
# D-Bus session and its accessibility bus, Qt's accessibility switched on;
# exits with COMMAND's status and leaves no process behind, nor settings.
# Needs no display and no session of the caller's.
set -uo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/queens-atspi-XXXXXX")
xvfb_pid=""
session_pid=""
cleanup() {
  # The session's processes form one group (setsid below): the program, the
  # buses and the registry, whatever the client left running.
  [ -n "$session_pid" ] && kill -TERM -- "-$session_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A free display number, chosen by the server itself. Without -noreset the
# server resets when its last client leaves (the accessibility bus's launcher
# connects only to set a property) and drops a client still connecting then:
# the program would find no display.
exec 3>"$work/display"
Xvfb -displayfd 3 -noreset -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
exec 3>&-
if [ ! -s "$work/display" ]; then
  echo "with_accessibility_bus: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

mkdir -m 700 "$work/runtime" "$work/config"
# Settings the program writes (the board size chosen) stay in the scratch folder.
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" NO_AT_BRIDGE=0
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
setsid dbus-run-session -- "$@" &
session_pid=$!
wait "$session_pid"
status=$?
if [ "$status" -ne 0 ]; then
  if kill -0 "$xvfb_pid" 2>/dev/null; then echo "with_accessibility_bus: Xvfb still runs" >&2
  else echo "with_accessibility_bus: Xvfb ended before the client" >&2; fi
  [ -s "$work/xvfb.log" ] && { echo "--- Xvfb said:" >&2; cat "$work/xvfb.log" >&2; }
fi
exit $status
