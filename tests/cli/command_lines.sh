#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
#
# Runs queens-solve with each command line of command_lines.txt and prints,
# for each, its exit status, its standard error, the first lines of its
# output and a digest of all of it ("seconds" and the digest, which holds it, left out). Recorded before the
# option parser changed, so that the same command lines can be shown to give
# the same results after:
#
#   command_lines.sh QUEENS_SOLVE LINES [EXPECTED]
#
# With EXPECTED, compares and exits 1 on a difference, naming the line.
set -uo pipefail
solve=$(realpath -- "$1")
lines=$(realpath -- "$2")
expected=${3:+$(realpath -- "$3")}
cd -- "$(dirname -- "$lines")" || exit 2  # part files are named from there
scratch=$(mktemp -d)
trap 'rm -rf -- "$scratch"' EXIT
record() {
  local args
  # The record is a file of the repository: it says its licence.
  echo "# SPDX-""FileCopyrightText: 2026 The Queens developers"  # split, so that it is not this file's
  echo "# SPDX-""License-Identifier: MIT"
  while IFS= read -r args; do
    [[ -z $args || $args == '#'* ]] && continue
    local out err status
    eval "\"\$solve\" $args" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(sed 's/"seconds":[0-9.e+-]*/"seconds":_/; s/"sha256":"[0-9a-f]*"/"sha256":_/' "$scratch/out")
    err=$(cat "$scratch/err")
    echo "\$ queens-solve $args"
    echo "status $status"
    [[ -n $err ]] && sed 's/^/err: /' <<<"$err"
    head -n 3 <<<"$out" | sed 's/^/out: /'
    echo "lines $(grep -c '' <<<"$out") sha256 $(sha256sum <<<"$out" | cut -c1-16)"
  done <"$lines"
}
if [[ -z $expected ]]; then
  record
  exit 0
fi
diff -u --label expected --label now "$expected" <(record) && echo "same output for every command line"
