#!/bin/bash
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
#
# Seconds of queens-solve --min by board size for two builds side by side
# (the one before a change and the one after), and of --list --min on the
# second, as one markdown table: each the least wall time of RUNS runs
# (default 3; one past 16 by 16), on THREADS threads (default 4) pinned to
# CORES (a taskset list, default 3-6). The counts of both builds are shown,
# so that a faster build that counts wrongly shows at once.
#
#   bench/fewest_speed.sh BEFORE/queens-solve build/cli/queens-solve FROM TO
set -euo pipefail
before=$(realpath -- "$1")
after=$(realpath -- "$2")
from=$3
to=$4
threads=${THREADS:-4}
cores=${CORES:-3-6}
seconds() {  # least wall time of runs of "$@", and the last output's count lines
  local runs=$1 best="" out
  shift
  for ((r = 0; r < runs; ++r)); do
    local start end
    start=$(date +%s.%N)
    out=$(taskset -c "$cores" "$@" | tail -2 | tr '\n' ' ')
    end=$(date +%s.%N)
    best=$(python3 -c "import sys; t=$end-$start; b='$best'; print(f'{min(t, float(b)) if b else t:.3f}')")
  done
  echo "$best|$out"
}
echo "| N | before --min (s) | now --min (s) | now --list --min (s) | list/min | fewest, coverings (before; now) |"
echo "|---|---|---|---|---|---|"
for ((n = from; n <= to; ++n)); do
  runs=${RUNS:-$((n > 16 ? 1 : 3))}
  IFS='|' read -r b bout <<<"$(seconds "$runs" "$before" --size "$n" --min --threads "$threads")"
  IFS='|' read -r a aout <<<"$(seconds "$runs" "$after" --size "$n" --min --threads "$threads")"
  start=$(date +%s.%N)
  listed=$(taskset -c "$cores" "$after" --size "$n" --min --list | wc -l)
  end=$(date +%s.%N)
  l=$(python3 -c "print(f'{$end-$start:.3f}')")
  echo "| $n | $b | $a | $l ($listed listed) | $(python3 -c "print(f'{$l/$a:.2f}')") | $bout; $aout |"
done
