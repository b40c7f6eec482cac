#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
#
# Counts every covering of an N-by-N board as a Slurm job array of K parts,
# then adds the parts up in a job that waits for the array.
#
# Submitted as an array, each task runs `queens-solve --part I/K` for its own
# I (SLURM_ARRAY_TASK_ID); submitted as a plain job, it adds the K parts up
# with `queens-solve --sum`. Settings, from the environment (sbatch passes the
# submitting shell's environment on) or from `sbatch --export=ALL,NAME=value`:
#
#   QUEENS_SIZE   N, the board size (1 to 26)
#   QUEENS_PARTS  K, the number of parts: submit the array as --array=1-K
#   QUEENS_OUT    the folder for the part files and the result, on storage
#                 every node sees (made if missing)
#   QUEENS_SOLVE  the program to run (default: queens-solve on PATH)
#   QUEENS_PART   I, to count one part without Slurm (with GNU parallel, for
#                 example); as an array task, SLURM_ARRAY_TASK_ID
#
# For example, the 15-by-15 count in 32 parts of one core each:
#
#   export QUEENS_SIZE=15 QUEENS_PARTS=32 QUEENS_OUT=$PWD/queens-15
#   job=$(sbatch --parsable --array=1-32 queens-count.sbatch)
#   sbatch --dependency=afterok:$job queens-count.sbatch
#
# Part I is written to QUEENS_OUT/queens-N-part-I-of-K.json, the sum to
# QUEENS_OUT/queens-N.json. Each is written under a temporary name in the same
# folder and renamed only once the program has finished well, so a file under
# its final name is always whole; a task that fails or is cancelled leaves
# none (and removes its temporary file where it still runs to do so).
#
# After a lost node or a cancelled task, submit the same array again: a task
# whose part is there already, whole and for this N and K, skips its work, so
# only the missing parts run. Then submit the summing job again.
#
# A part uses as many threads as its task has CPUs (sbatch --cpus-per-task;
# one where that is not given, and outside Slurm).
#SBATCH --job-name=queens-count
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
solve=${QUEENS_SOLVE:-queens-solve}
isWithin "$size" 1 26 || fail "QUEENS_SIZE is '$size', not a board size from 1 to 26"
isWithin "$parts" 1 1000000 || fail "QUEENS_PARTS is '$parts', not a number of parts from 1 to 1000000"
[[ -n $out ]] || fail "QUEENS_OUT, the folder for the parts, is not set"
size=$((10#$size))
parts=$((10#$parts))
mkdir -p -- "$out"

partFile() { echo "$out/queens-$size-part-$1-of-$parts.json"; }
result=$out/queens-$size.json

# A part file is whole when it is the one line queens-solve --json prints
# for this board and this part. Since it is renamed into place only after the
# program succeeded, this mainly catches a file of another search, or one cut
# short by a full disk or a copy; --sum reads every number when the parts are
# added up.
isWholePart() {
  local line
  [[ -f $1 ]] && IFS= read -r line <"$1" || return 1
  [[ $line == '{'*'}' && $line == *'"size":'$size','* && $line == *'"search":"count"'* &&
    $line == *'"part":"'$2/$parts'"'* ]]
}

# Runs a command with its standard output into a temporary file beside the
# final one, and renames it to FILE only when the command succeeds. A
# TERM (Slurm's cancel and time limit) or INT ends the command and removes
# the temporary file; a killed node leaves it behind, under a name that no
# final file has.
tmp='' child=''
writeAtomically() {
  local file=$1
  shift
  tmp=$(mktemp -- "$(dirname -- "$file")/.$(basename -- "$file").XXXXXX")
  trap 'rm -f -- "$tmp"' EXIT
  trap '[[ -n ${child:-} ]] && kill -TERM "$child" 2>/dev/null; exit 143' TERM
  trap '[[ -n ${child:-} ]] && kill -INT "$child" 2>/dev/null; exit 130' INT
  # In the background, so that a signal is handled at once, not when the
  # program has finished.
  "$@" >"$tmp" &
  child=$!
  wait "$child"
  child=
  # On disk before the rename, so that a crash cannot leave an empty file
  # under the final name.
  sync -- "$tmp"
  chmod -- "$(printf %o $((0666 & ~8#$(umask))))" "$tmp"  # as a plain redirection would have made it
  mv -f -- "$tmp" "$file"
  sync -- "$(dirname -- "$file")" || :
  trap - EXIT TERM INT
}

part=${QUEENS_PART:-${SLURM_ARRAY_TASK_ID:-}}
if [[ -n $part ]]; then
  isWithin "$part" 1 "$parts" || fail "part '$part' is not from 1 to $parts; submit the array as --array=1-$parts"
  part=$((10#$part))
  file=$(partFile "$part")
  if isWholePart "$file" "$part"; then
    echo "$me: part $part/$parts of size $size is there already: skipped"
    exit 0
  fi
  echo "$me: counting part $part/$parts of size $size on ${HOSTNAME:-this node}"
  writeAtomically "$file" "$solve" --size "$size" --count --json --part "$part/$parts" \
    --threads "${SLURM_CPUS_PER_TASK:-1}"
  echo "$me: part $part/$parts written to $file"
else
  # The parts that are there: --sum names those that are not.
  files=()
  for ((part = 1; part <= parts; ++part)); do
    file=$(partFile "$part")
    [[ -e $file ]] && files+=("$file")
  done
  ((${#files[@]} > 0)) || { echo "$me: no part of size $size in $parts parts in $out" >&2; exit 1; }
  writeAtomically "$result" "$solve" --json --sum "${files[@]}"
  echo "$me: the $parts parts of size $size add up to $result"
fi
