#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# hear.sh PROGRAM SCENARIO [TRANSCRIPT]: what Orca says while SCENARIO's keys
# are pressed in PROGRAM, on a private X server, D-Bus session and
# accessibility bus, with speech written to a file instead of sounded.
# Prints each utterance after the seconds since the program started; key
# presses and notes are marked "--". Needs orca, speech-dispatcher, xdotool.
# Example: tests/orca/hear.sh build/app/queens tests/orca/board_walk.keys
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1") scenario=$(realpath "$2")
transcript=${3:+$(realpath -m "$3")}
exec "$here/../atspi/with_accessibility_bus.sh" "$here/orca_session.sh" "$program" "$scenario" $transcript
