#!/bin/bash
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
#
# Times the job script's summing job against queens-solve --sum - alone, for
# 1,000, 10,000 and 100,000 parts, in one run on this machine:
#
#   sum_benchmark.sh QUEENS_SOLVE JOB_SCRIPT [OTHER_JOB_SCRIPT] [PARTS...]
#
# The parts are of the count on a 1-by-1 board, so that writing them takes
# no search: part 1 holds the one covering, the others none, each with its
# digest as queens-solve writes it (checked by queens-solve --check on the
# first and the last). OTHER_JOB_SCRIPT (another version, to compare) is
# timed too. Prints a Markdown table of wall seconds.
set -uo pipefail
solve=$(realpath -- "$1")
job=$(realpath -- "$2")
other=${3:+$(realpath -- "$3")}
shift $(($# < 3 ? $# : 3))
counts=("$@")
((${#counts[@]} > 0)) || counts=(1000 10000 100000)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/queens-sum-bench.XXXXXX") || exit 1
trap 'rm -rf -- "$scratch"' EXIT

makeParts() {  # makeParts K FOLDER
  python3 - "$1" "$2" <<'PY'
import hashlib, json, sys
parts, folder = int(sys.argv[1]), sys.argv[2]
for i in range(1, parts + 1):
    part = {"size": 1, "search": "count", "queens": 1, "distinct": False, "part": f"{i}/{parts}", "tasks": 1,
            "scale": 840, "weighted": [0, 840 if i == 1 else 0], "seconds": 0.0}
    text = json.dumps(part, separators=(",", ":"))
    part["sha256"] = hashlib.sha256(text.encode()).hexdigest()
    with open(f"{folder}/queens-1-part-{i}-of-{parts}.json", "w") as f:
        f.write(json.dumps(part, separators=(",", ":")) + "\n")
PY
}

seconds() {  # seconds COMMAND...: the wall time of COMMAND, which must succeed
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$scratch/err" || { echo "failed: $* ($(cat "$scratch/err"))" >&2; exit 1; }
  end=$(date +%s.%N)
  printf '%.2f' "$(echo "$end - $start" | bc)"
}

header="| parts | queens-solve --sum - | job script's sum |"
rule="|---:|---:|---:|"
[[ -n $other ]] && header+=" other job script's sum |" && rule+="---:|"
echo "$header"
echo "$rule"
for k in "${counts[@]}"; do
  out=$scratch/$k
  mkdir -p "$out"
  makeParts "$k" "$out"
  "$solve" --check "$out/queens-1-part-1-of-$k.json" --size 1 --part "1/$k" >/dev/null &&
    "$solve" --check "$out/queens-1-part-$k-of-$k.json" --size 1 --part "$k/$k" >/dev/null || exit 1
  names() { for ((p = 1; p <= k; ++p)); do echo "$out/queens-1-part-$p-of-$k.json"; done; }
  names >"$scratch/names"
  direct=$(seconds "$solve" --json --sum - <"$scratch/names")
  run() { QUEENS_SIZE=1 QUEENS_PARTS=$k QUEENS_OUT=$out QUEENS_SOLVE=$solve bash "$1"; }
  script=$(seconds run "$job")
  grep -q '"total":1,' "$out/queens-1.json" || { echo "the sum of $k parts is wrong: $(cat "$out/queens-1.json")" >&2; exit 1; }
  row="| $k | $direct | $script |"
  if [[ -n $other ]]; then
    rm -f "$out/queens-1.json"
    row+=" $(seconds run "$other") |"
  fi
  echo "$row"
  rm -rf -- "$out"
done
