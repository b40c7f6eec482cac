#!/bin/bash
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
#
# Seconds of queens-solve --min by board size for two builds side by side
# (the one before a change and the one after), and of --list --min on the
# second, as one markdown table: wall seconds and, after the slash, the
# processor seconds of all threads (user and system), which a machine shared
# with others changes less. Each is the run with the least wall time of RUNS
# runs (default 3; one past 16 by 16), on THREADS threads (default 4) pinned
# to CORES (a taskset list, default 3-6). The counts of both builds are
# shown, so that a faster build that counts wrongly shows at once.
#
#   bench/fewest_speed.sh BEFORE/queens-solve build/cli/queens-solve FROM TO
set -euo pipefail
before=$(realpath -- "$1")
after=$(realpath -- "$2")
from=$3
to=$4
threads=${THREADS:-4}
cores=${CORES:-3-6}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/queens-fewest-bench.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
# The least wall time of runs of "$@" as "wall / processor", then | and what
# the last run printed last (the count), or the number of lines it printed.
timed() {
  local runs=$1 lines=$2 best="" cpu="" out
  shift 2
  for ((r = 0; r < runs; ++r)); do
    /usr/bin/time -f '%e %U %S' -o "$scratch/time" taskset -c "$cores" "$@" >"$scratch/out"
    read -r wall user system <"$scratch/time"
    if [[ -z $best ]] || python3 -c "import sys; sys.exit(0 if $wall < $best else 1)"; then
      best=$wall
      cpu=$(python3 -c "print(f'{$user + $system:.2f}')")
    fi
  done
  if [[ $lines == lines ]]; then out="$(wc -l <"$scratch/out") listed"; else out=$(tail -2 "$scratch/out" | tr '\n' ' '); fi
  echo "$best / $cpu|$out"
}
echo "| N | before --min (s) | now --min (s) | now --list --min (s) | fewest, coverings (before; now) |"
echo "|---|---|---|---|---|"
for ((n = from; n <= to; ++n)); do
  runs=${RUNS:-$((n > 16 ? 1 : 3))}
  IFS='|' read -r b bout <<<"$(timed "$runs" count "$before" --size "$n" --min --threads "$threads")"
  IFS='|' read -r a aout <<<"$(timed "$runs" count "$after" --size "$n" --min --threads "$threads")"
  IFS='|' read -r l lout <<<"$(timed "$runs" lines "$after" --size "$n" --min --list)"
  echo "| $n | $b | $a | $l ($lout) | $bout; $aout |"
done
