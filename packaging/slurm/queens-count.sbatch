#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
#
# Counts every covering of an N-by-N board as a Slurm job array of K parts,
# then adds the parts up in a job that waits for the array.
#
# Submitted as an array, each task runs `queens-solve --part I/K` for its own
# I (SLURM_ARRAY_TASK_ID + QUEENS_PART_OFFSET); submitted as a plain job, it
# adds the K parts up with `queens-solve --sum`. Settings, from the
# environment (sbatch passes the submitting shell's environment on) or from
# `sbatch --export=ALL,NAME=value`:
#
#   QUEENS_SIZE         N, the board size (1 to 32)
#   QUEENS_PARTS        K, the number of parts (1 to 1000000)
#   QUEENS_OUT          the folder for the part files and the result, on
#                       storage every node sees (made if missing)
#   QUEENS_SOLVE        the program to run (default: queens-solve on PATH, or
#                       /usr/games/queens-solve, where Debian installs it and
#                       where root's PATH and a job's often do not look)
#   QUEENS_PART_OFFSET  added to the array index, so that K parts can go in
#                       chunks under Slurm's MaxArraySize (default 0)
#   QUEENS_PART         I, to count one part without Slurm (with GNU parallel,
#                       for example); as an array task, SLURM_ARRAY_TASK_ID
#                       plus QUEENS_PART_OFFSET
#   QUEENS_VERIFY_SAMPLE  N: the summing job counts N parts, chosen at
#                       random, again and refuses the sum when one differs
#                       (default 0: none), as volunteer-computing projects
#                       check their work by replication
#
# For example, the 15-by-15 count in 32 parts of one core each:
#
#   export QUEENS_SIZE=15 QUEENS_PARTS=32 QUEENS_OUT=$PWD/queens-15
#   job=$(sbatch --parsable --array=1-32 queens-count.sbatch)
#   sbatch --dependency=afterok:$job queens-count.sbatch
#
# and 4,096 parts in chunks of at most 1,000 (Slurm's default MaxArraySize is
# 1001, the highest index 1000):
#
#   export QUEENS_SIZE=18 QUEENS_PARTS=4096 QUEENS_OUT=$PWD/queens-18
#   after=afterok
#   for offset in 0 1000 2000 3000 4000; do
#     n=$((QUEENS_PARTS - offset < 1000 ? QUEENS_PARTS - offset : 1000))
#     after+=:$(QUEENS_PART_OFFSET=$offset sbatch --parsable --array=1-$n queens-count.sbatch)
#   done
#   sbatch --dependency=$after queens-count.sbatch
#
# Part I is written to QUEENS_OUT/queens-N-part-I-of-K.json, the sum to
# QUEENS_OUT/queens-N.json: one line of JSON, whose "total" is the number of
# coverings, "coverings" their number by queens, "fewest" the fewest queens.
# Each is written under a temporary name in the same folder and renamed only
# once the program has finished well and `queens-solve --check` finds the
# file whole, so a file under its final name is always whole; a task that
# fails or is cancelled leaves none (and removes its temporary file where it
# still runs to do so). Each part carries a SHA-256 digest of itself, which
# catches a part changed after it was written, by accident or by a tool: such
# a part is counted again here, and refused by the sum. A digest proves no
# more (anyone can compute one): QUEENS_VERIFY_SAMPLE counts parts again.
#
# The log of each task goes where Slurm puts it: by default slurm-JOB_TASK.out
# in the folder sbatch was run from (--output below, or on the sbatch command
# line, to change it).
#
# After a lost node or a cancelled task, submit the same array again: a task
# whose part is there already, whole, unchanged and for this N and K, skips
# its work, so only the missing parts run. A part without a digest, or one
# that fails the check, is counted again; the file refused is kept beside it
# as queens-N-part-I-of-K.json.refused. Then submit the summing job again.
#
# A part uses as many threads as its task has CPUs (sbatch --cpus-per-task;
# one where that is not given, and outside Slurm).
#SBATCH --job-name=queens-count
# Slurm's defaults, to set here by removing one '#': the log's name (%A the
# array's job, %a the task), and a time limit (the partition's otherwise; a
# 17-by-17 part of 64 takes about a minute of one core, an 18-by-18 part of
# 256 about a minute too).
##SBATCH --output=queens-count-%A_%a.out
##SBATCH --time=1-00:00:00
set -euo pipefail

me=queens-count
fail() {
  echo "$me: $*" >&2
  exit 2
}
# Whether $1 is a whole number from $2 to $3.
isWithin() { [[ $1 =~ ^[0-9]{1,7}$ ]] && ((10#$1 >= $2 && 10#$1 <= $3)); }

size=${QUEENS_SIZE:-}
parts=${QUEENS_PARTS:-}
out=${QUEENS_OUT:-}
offset=${QUEENS_PART_OFFSET:-0}
solve=${QUEENS_SOLVE:-queens-solve}
if [[ -z ${QUEENS_SOLVE:-} ]] && ! command -v queens-solve >/dev/null && [[ -x /usr/games/queens-solve ]]; then
  solve=/usr/games/queens-solve
fi
command -v -- "$solve" >/dev/null ||
  fail "cannot run '$solve' on ${HOSTNAME:-this node} (PATH=$PATH); set QUEENS_SOLVE to its full path"
isWithin "$size" 1 32 || fail "QUEENS_SIZE is '$size', not a board size from 1 to 32"
isWithin "$parts" 1 1000000 || fail "QUEENS_PARTS is '$parts', not a number of parts from 1 to 1000000"
[[ -n $out ]] || fail "QUEENS_OUT, the folder for the parts, is not set"
isWithin "$offset" 0 999999 || fail "QUEENS_PART_OFFSET is '$offset', not a number from 0 to 999999"
size=$((10#$size))
parts=$((10#$parts))
mkdir -p -- "$out"

result=$out/queens-$size.json

# Runs a command with its standard output into a temporary file beside the
# final one, and renames it to FILE only when the command succeeds and
# `queens-solve --check FILE CHECK...` finds what it wrote whole. A TERM
# (Slurm's cancel and time limit) or INT ends the command and removes the
# temporary file; a killed node leaves it behind, under a name that no final
# file has.
tmp='' child=''
writeAtomically() {
  local file=$1 status=0
  shift
  local check=()
  while [[ $1 != -- ]]; do
    check+=("$1")
    shift
  done
  shift
  tmp=$(mktemp -- "$(dirname -- "$file")/.$(basename -- "$file").XXXXXX")
  trap 'rm -f -- "$tmp"' EXIT
  trap '[[ -n ${child:-} ]] && kill -TERM "$child" 2>/dev/null; exit 143' TERM
  trap '[[ -n ${child:-} ]] && kill -INT "$child" 2>/dev/null; exit 130' INT
  # In the background, so that a signal is handled at once, not when the
  # program has finished; with this function's standard input, which a
  # background command would otherwise not get.
  "$@" <&0 >"$tmp" &
  child=$!
  wait "$child" || status=$?
  child=
  ((status == 0)) || fail "$1 failed with status $status; nothing is written to $file"
  # An empty or partial file is never renamed into place.
  "$solve" --check "$tmp" "${check[@]}" >/dev/null ||
    fail "$1 exited 0 but wrote no whole report; nothing is written to $file"
  # On disk before the rename, so that a crash cannot leave an empty file
  # under the final name.
  sync -- "$tmp"
  chmod -- "$(printf %o $((0666 & ~8#$(umask))))" "$tmp"  # as a plain redirection would have made it
  mv -f -- "$tmp" "$file"
  sync -- "$(dirname -- "$file")" || :
  trap - EXIT TERM INT
}

part=${QUEENS_PART:-}
if [[ -z $part && -n ${SLURM_ARRAY_TASK_ID:-} ]]; then
  isWithin "$SLURM_ARRAY_TASK_ID" 0 999999 || fail "SLURM_ARRAY_TASK_ID is '$SLURM_ARRAY_TASK_ID', not a number"
  part=$((10#$SLURM_ARRAY_TASK_ID + 10#$offset))
fi
if [[ -n $part ]]; then
  isWithin "$part" 1 "$parts" ||
    fail "part '$part' is not from 1 to $parts; submit the array as --array=1-$parts, or in chunks with QUEENS_PART_OFFSET"
  part=$((10#$part))
  file=$out/queens-$size-part-$part-of-$parts.json
  # queens-solve checks the part: whole, its digest matching, this N and I/K.
  if [[ -e $file ]]; then
    if "$solve" --check "$file" --size "$size" --part "$part/$parts" >/dev/null 2>"$out/.check-$part.$$"; then
      rm -f -- "$out/.check-$part.$$"
      echo "$me: part $part/$parts of size $size is there already: skipped"
      exit 0
    fi
    # Kept beside, out of the sum's way, for whoever wants to see what was refused.
    mv -f -- "$file" "$file.refused"
    echo "$me: $(sed 's/^queens-solve: //' "$out/.check-$part.$$"); kept as $file.refused, counting part $part again" >&2
    rm -f -- "$out/.check-$part.$$"
  fi
  echo "$me: counting part $part/$parts of size $size on ${HOSTNAME:-this node}"
  writeAtomically "$file" --size "$size" --part "$part/$parts" -- \
    "$solve" --size "$size" --count --json --part "$part/$parts" --threads "${SLURM_CPUS_PER_TASK:-1}"
  echo "$me: part $part/$parts written to $file"
else
  verify=()
  if [[ -n ${QUEENS_VERIFY_SAMPLE:-} && ${QUEENS_VERIFY_SAMPLE:-} != 0 ]]; then
    isWithin "$QUEENS_VERIFY_SAMPLE" 1 "$parts" ||
      fail "QUEENS_VERIFY_SAMPLE is '$QUEENS_VERIFY_SAMPLE', not a number of parts from 0 to $parts"
    verify=(--verify-sample "$((10#$QUEENS_VERIFY_SAMPLE))" --threads "${SLURM_CPUS_PER_TASK:-1}")
  fi
  # The names of the parts that are there, on standard input (thousands of
  # parts pass no argument limit): --sum checks each and names those missing.
  names() {
    local p f
    for ((p = 1; p <= parts; ++p)); do
      f=$out/queens-$size-part-$p-of-$parts.json
      [[ -e $f ]] && printf '%s\n' "$f"
    done
  }
  [[ -n $(names | head -n 1) ]] || { echo "$me: no part of size $size in $parts parts in $out" >&2; exit 1; }
  writeAtomically "$result" --size "$size" -- "$solve" --json --sum - "${verify[@]}" < <(names)
  echo "$me: the $parts parts of size $size add up to $result"
fi
