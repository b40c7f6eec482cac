#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
#
# The eight 8-by-8 counts of queens-solve (--count --queens 1 ... 8) as whole
# processes, less the start of --help, against the plain bitboard search of
# the same targets (BM_EnumerateOneToEightPlainBitboard); both timed in this
# one run, least of RUNS runs each (default 20). The goal: at most 4 times.
#
#   bench/count_start_bench.sh build/cli/queens-solve build/bench/queens_bench
set -euo pipefail
solve=$(realpath -- "$1")
bench=$(realpath -- "$2")
runs=${RUNS:-20}
json=$(mktemp)
trap 'rm -f -- "$json"' EXIT
commands=("$solve --help")
for q in 1 2 3 4 5 6 7 8; do commands+=("$solve --count --queens $q"); done
hyperfine -N --warmup 3 --runs "$runs" --export-json "$json" "${commands[@]}" >/dev/null
plain=$("$bench" --benchmark_filter='^BM_EnumerateOneToEightPlainBitboard$' --benchmark_repetitions=5 \
  --benchmark_format=json 2>/dev/null |
  python3 -c 'import json,sys; d=json.load(sys.stdin)["benchmarks"]; print(min(b["real_time"] for b in d if b.get("run_type")=="iteration"))')
python3 - "$json" "$plain" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
plain_ms = float(sys.argv[2])
least = {r["command"]: min(r["times"]) * 1000 for r in results}
help_ms = least[results[0]["command"]]
print(f"--help start: {help_ms:.2f} ms (least of {len(results[0]['times'])})")
counts = 0.0
for r in results[1:]:
    ms = least[r["command"]]
    counts += ms - help_ms
    print(f"{r['command'].split('queens-solve ')[1]:>20}: {ms:.2f} ms, {ms - help_ms:+.2f} ms beyond --help")
print(f"eight counts beyond --help: {counts:.2f} ms; plain bitboard: {plain_ms:.2f} ms; ratio {counts / plain_ms:.1f}x (goal: at most 4x)")
PY
