#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
#
# How long queens-solve --sum takes for 1,000, 10,000 and 100,000 parts in a
# folder (the goal: 100,000 in at most 10 s). The parts are those of the
# 6-by-6 count cut K ways: the whole tally in part 1, none in the others,
# each with its digest, as --part I/K --json writes them; written once per K
# into a scratch folder, then summed (least of RUNS runs, default 3).
#
#   bench/sum_parts_bench.sh build/cli/queens-solve [COUNTS...]
set -euo pipefail
solve=$(realpath -- "$1")
shift
counts=("${@:-1000 10000 100000}")
read -r -a counts <<<"${counts[*]}"
runs=${RUNS:-3}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/queens-sum-bench.XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT
whole=$("$solve" --size 6 --count --json)
printf '%8s %10s %12s\n' parts seconds "ms a part"
for k in "${counts[@]}"; do
  folder=$scratch/$k
  mkdir "$folder"
  WHOLE=$whole python3 - "$folder" "$k" <<'PY'
import hashlib, json, os, sys
folder, k = sys.argv[1], int(sys.argv[2])
whole = json.loads(os.environ["WHOLE"])
for i in range(1, k + 1):
    part = {key: whole[key] for key in ("size", "search", "queens", "distinct", "part", "tasks", "scale", "weighted")}
    part["part"] = f"{i}/{k}"
    if i > 1:
        part["weighted"] = [0] * len(part["weighted"])
    part["seconds"] = 0.001
    text = json.dumps(part, separators=(",", ":"))
    part["sha256"] = hashlib.sha256(text.encode()).hexdigest()
    with open(f"{folder}/queens-6-part-{i}-of-{k}.json", "w") as f:
        f.write(json.dumps(part, separators=(",", ":")) + "\n")
PY
  best=
  for ((r = 0; r < runs; ++r)); do
    start=$(date +%s.%N)
    out=$("$solve" --sum "$folder")
    end=$(date +%s.%N)
    [[ $out == *"total: 348"* ]] || { echo "the $k parts do not add up: $out" >&2; exit 1; }
    t=$(echo "$end - $start" | bc -l)
    [[ -z $best ]] || (($(echo "$t < $best" | bc -l))) && best=$t
  done
  printf '%8d %10.3f %12.4f\n' "$k" "$best" "$(echo "$best * 1000 / $k" | bc -l)"
  rm -rf -- "$folder"
done
