#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
#
# The Slurm job script on a real one-node cluster: munged, slurmctld and
# slurmd started in a scratch folder with their own key, socket, ports,
# state and logs (nothing of /etc/slurm, /etc/munge or /run/munge is used).
#
#   1. The 12-by-12 count as an array of 8 parts; part 5 is held in the
#      middle of its output and cancelled with scancel. The array fails,
#      the other 7 parts are written, part 5 is not, and no temporary file
#      is left behind; the summing job after it never starts, and adding up
#      by hand refuses the incomplete parts.
#   2. Part 7 is cut short by hand. The same array is submitted again, in
#      two chunks of 4 (the second with QUEENS_PART_OFFSET=4, as a count
#      past MaxArraySize goes), with the summing job after both (afterok):
#      only parts 5 and 7 run the program again, the other files are not
#      touched, and the sum equals one whole run of queens-solve.
#   3. Part 3 edited by hand is refused, by name, by adding up; its task
#      counts it again (keeping the edited file as .refused), and the sum
#      then holds. Part 4 without its digest and an empty part 6 are not
#      skipped: their tasks count them again.
#   4. The sum counts 3 parts, chosen at random, again (QUEENS_VERIFY_SAMPLE).
#   5. A program that exits 0 but writes nothing, or half a part, leaves no
#      file under the part's name.
#
# Usage: slurm_array_test.sh QUEENS_SOLVE JOB_SCRIPT. Exits 77 (skipped)
# where Slurm or munge is not installed or not run as root.
set -uo pipefail

me=slurm_array_test
solve=$(realpath -- "$1")
job=$(realpath -- "$2")
size=12
parts=8
skip() {
  echo "$me: skipped: $*"
  exit 77
}
fail() {
  echo "$me: FAILED: $*" >&2
  exit 1
}

for program in munged mungekey slurmctld slurmd sbatch squeue scontrol scancel sinfo; do
  command -v "$program" >/dev/null ||
    skip "'$program' is not installed (Debian: slurm-wlm and munge; scripts/test installs them)"
done
[[ $(id -u) -eq 0 ]] || skip "slurmd runs jobs as their own users, so it needs root"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/queens-slurm.XXXXXX") || fail "no scratch folder"
daemons=()
cleanup() {
  if [[ ${#daemons[@]} -gt 0 ]]; then
    # Jobs still queued or running first, while slurmctld can cancel them.
    local jobs
    mapfile -t jobs < <(squeue -h -o %i 2>/dev/null)
    [[ ${#jobs[@]} -gt 0 ]] && scancel "${jobs[@]}" 2>/dev/null
    for ((i = ${#daemons[@]} - 1; i >= 0; --i)); do kill -TERM "${daemons[i]}" 2>/dev/null; done
    for pid in "${daemons[@]}"; do wait "$pid" 2>/dev/null; done
  fi
  if [[ ${QUEENS_SLURM_TEST_KEEP:-} ]]; then echo "$me: kept $scratch"; else rm -rf -- "$scratch"; fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Logs of the daemons, shown when a step fails.
showLogs() {
  local log
  for log in "$scratch"/*.log; do
    echo "--- $log" >&2
    tail -n 20 "$log" >&2
  done
}
failWithLogs() {
  showLogs
  fail "$@"
}

# A port that nothing listens on: bash connects to it and is refused.
freePort() {
  local port
  while :; do
    port=$((20000 + RANDOM % 30000))
    [[ " $* " == *" $port "* ]] && continue
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || break
  done
  echo "$port"
}

# Each daemon runs in the foreground under timeout, so that it ends by
# itself even if this script is killed before it can stop it.
lifetime=290
start() {
  timeout --kill-after=10 "$lifetime" "$@" >>"$scratch/$1.log" 2>&1 &
  daemons+=($!)
}

# Waits up to SECONDS for COMMAND to succeed.
waitFor() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.5
  done
}

mkdir -m 700 "$scratch/munge" "$scratch/state" "$scratch/spool" "$scratch/out" "$scratch/logs" || fail "no folders"
socket=$scratch/munge/socket
mungekey --create --keyfile="$scratch/munge/munge.key" || fail "mungekey could not make a key"
start munged --foreground --force --socket="$socket" --key-file="$scratch/munge/munge.key" \
  --pid-file="$scratch/munged.pid" --log-file="$scratch/munge/log" --seed-file="$scratch/munge/seed"
waitFor 20 test -S "$socket" || failWithLogs "munged did not start"

# Nothing of a Slurm job or a queens-count run that this test may itself be
# started from: they would change what sbatch and the job script do.
unset "${!SLURM_@}" "${!SBATCH_@}" "${!QUEENS_@}"
node=queens1
ctldPort=$(freePort)
slurmdPort=$(freePort "$ctldPort")
export SLURM_CONF=$scratch/slurm.conf
: >"$scratch/plugstack.conf"
cat >"$SLURM_CONF" <<EOF
ClusterName=queens
SlurmctldHost=$(uname -n | cut -d. -f1)(127.0.0.1)
SlurmctldPort=$ctldPort
SlurmdPort=$slurmdPort
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$socket
StateSaveLocation=$scratch/state
SlurmdSpoolDir=$scratch/spool
SlurmctldPidFile=$scratch/slurmctld.pid
SlurmdPidFile=$scratch/slurmd.pid
MailProg=/bin/true
PlugStackConfig=$scratch/plugstack.conf
TmpFS=$scratch
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
SchedulerType=sched/builtin
SchedulerParameters=sched_interval=1
JobCompType=jobcomp/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
MpiDefault=none
ReturnToService=2
KillWait=5
MinJobAge=600
NodeName=$node NodeAddr=127.0.0.1 CPUs=$(nproc) State=UNKNOWN
PartitionName=queens Nodes=$node Default=YES MaxTime=10 State=UP
EOF

start slurmctld -D -c
waitFor 30 eval 'scontrol ping | grep -q UP' || failWithLogs "slurmctld does not answer"
start slurmd -D -N "$node"
nodeIdle() { [[ $(sinfo -h -n "$node" -o %t 2>/dev/null) == idle ]]; }
waitFor 60 nodeIdle || failWithLogs "node $node is not idle: $(sinfo -h -n "$node" -o '%t %E')"
echo "$me: cluster up after $SECONDS s"

# Every run of the program is logged; the first one of part 5 writes half its
# output and waits to be cancelled.
hook=$scratch/solve-hook
cat >"$hook" <<EOF
#!/bin/bash
echo "\$*" >>"$scratch/calls"
if [[ " \$* " == *" --part 5/$parts "* ]] && mkdir "$scratch/held" 2>/dev/null; then
  printf '{"size":$size,"search":'
  touch "$scratch/held/started"
  exec sleep 120
fi
exec "$solve" "\$@"
EOF
chmod +x "$hook"
export QUEENS_SIZE=$size QUEENS_PARTS=$parts QUEENS_OUT=$scratch/out QUEENS_SOLVE=$hook
submit=(sbatch --parsable --chdir="$scratch" --output="$scratch/logs/%A_%a.out")
partFile() { echo "$scratch/out/queens-$size-part-$1-of-$parts.json"; }
temporaries() { find "$scratch/out" -name '.*' -type f; }
partsRun() { sed -n "s|.* --part \([0-9]*\)/$parts .*|\1|p" "$1" | sort -n | tr '\n' ' '; }

# 1. Part 5 cancelled while it writes.
timeout 120 "${submit[@]}" --wait --array=1-$parts "$job" >"$scratch/array1" 2>"$scratch/array1.err" &
waiter=$!
waitFor 60 test -e "$scratch/held/started" || failWithLogs "part 5 did not start: $(cat "$scratch/array1.err")"
first=$(cat "$scratch/array1")
sumAfterFirst=$("${submit[@]}" --dependency=afterok:"$first" "$job") || fail "the summing job was not submitted"
[[ -n $(temporaries) ]] || fail "part 5 writes no temporary file while it runs"
scancel "${first}_5" || fail "scancel ${first}_5 failed"
wait "$waiter" && fail "the array with a cancelled part ended well"
# A cancelled job counts as ended at once; its processes are still being
# signalled until the node leaves the completing state.
waitFor 60 nodeIdle || failWithLogs "node $node is not idle after the cancel: $(sinfo -h -n "$node" -o '%t %E')"
scontrol show job "${first}_5" | grep -q JobState=CANCELLED || fail "part 5 is not cancelled: $(scontrol show job "${first}_5")"
for ((p = 1; p <= parts; ++p)); do
  if ((p == 5)); then
    [[ ! -e $(partFile 5) ]] || fail "the cancelled part 5 left its file"
  else
    [[ -s $(partFile $p) ]] || fail "part $p is not written: $(cat "$scratch/logs/${first}_$p.out")"
  fi
done
[[ -z $(temporaries) ]] || fail "temporary files left: $(temporaries)"
neverStarts() { [[ $(squeue -h -j "$sumAfterFirst" -o '%T %r') == "PENDING DependencyNeverSatisfied" ]]; }
waitFor 30 neverStarts || fail "the summing job after the failed array is $(squeue -h -j "$sumAfterFirst" -o '%T %r')"
scancel "$sumAfterFirst"
[[ $(partsRun "$scratch/calls") == "1 2 3 4 5 6 7 8 " ]] || fail "the first array ran parts $(partsRun "$scratch/calls")"
QUEENS_SOLVE=$solve bash "$job" 2>"$scratch/sum1.err" && fail "the parts added up without part 5"
[[ ! -e $scratch/out/queens-$size.json && -z $(temporaries) ]] || fail "adding up without part 5 left a file"
echo "$me: part 5 cancelled while it ran, after $SECONDS s: $(cat "$scratch/sum1.err")"

# 2. Part 7 cut short; the same array again, and the sum after it.
mv "$scratch/calls" "$scratch/calls1"
head -c -30 "$(partFile 7)" >"$scratch/cut" && mv "$scratch/cut" "$(partFile 7)"
kept=(1 2 3 4 6 8)
stamps() { for p in "${kept[@]}"; do stat -c '%i %y' "$(partFile "$p")"; done; }
before=$(stamps)
chunk=$((parts / 2))
second=$("${submit[@]}" --array=1-$chunk "$job") || fail "the first chunk was not submitted"
secondMore=$(QUEENS_PART_OFFSET=$chunk "${submit[@]}" --array=1-$chunk "$job") ||
  fail "the second chunk was not submitted"
QUEENS_SOLVE=$solve timeout 120 "${submit[@]}" --wait --dependency=afterok:"$second":"$secondMore" "$job" >"$scratch/sum" ||
  failWithLogs "adding up after the second array failed: $(cat "$scratch"/logs/*.out)"
sum=$(cat "$scratch/sum")
[[ $(partsRun "$scratch/calls") == "5 7 " ]] || fail "the second array ran parts $(partsRun "$scratch/calls"), not 5 and 7"
[[ $(stamps) == "$before" ]] || fail "a part that was there was written again"
taskLog() { ((10#$1 <= chunk)) && echo "$scratch/logs/${second}_$1.out" || echo "$scratch/logs/${secondMore}_$(($1 - chunk)).out"; }
for p in "${kept[@]}"; do
  grep -q "part $p/$parts of size $size is there already: skipped" "$(taskLog "$p")" ||
    fail "part $p does not say it skipped: $(cat "$(taskLog "$p")")"
done
[[ -z $(temporaries) ]] || fail "temporary files left: $(temporaries)"

# The counts alone: not the time, nor what only a sum says, nor the digest of either.
withoutTime() {
  sed 's/,"seconds":[0-9.]*//; s/,"summed":[0-9]*//; s/,"parts_sha256":"[0-9a-f]*"//; s/,"sha256":"[0-9a-f]*"//' "$@"
}
whole=$("$solve" --size $size --count --json | withoutTime) || fail "the whole run failed"
added=$(withoutTime "$scratch/out/queens-$size.json") || fail "no sum in $scratch/out: $(cat "$scratch/logs/${sum}_"*.out)"
[[ $added == "$whole" && $whole == *'"total":'* ]] || fail "the parts add up to $added, the whole run is $whole"
echo "$me: after $SECONDS s, jobs $first (part 5 cancelled), $second and $secondMore (offset $chunk: parts 5 and 7 again), $sum (sum): $added"

# 3. An edited part: the count of part 3 changed by 840. Adding up refuses it
# by name; its task counts it again rather than skip it.
sed -i 's/"weighted":\[0,/"weighted":[840,/' "$(partFile 3)"
grep -q '"weighted":\[840,' "$(partFile 3)" || fail "part 3 was not edited: $(cat "$(partFile 3)")"
QUEENS_SOLVE=$solve bash "$job" >/dev/null 2>"$scratch/edited-sum.err" && fail "the edited part 3 was added up"
grep -q "'$(partFile 3)' does not match its digest" "$scratch/edited-sum.err" ||
  fail "adding up does not name the edited part 3: $(cat "$scratch/edited-sum.err")"
edited=$(cat "$(partFile 3)")
QUEENS_SOLVE=$solve QUEENS_PART=3 bash "$job" >"$scratch/edited.out" 2>"$scratch/edited.err" ||
  fail "the edited part 3 was not counted again: $(cat "$scratch/edited.err")"
grep -q "$(partFile 3)' does not match its digest: .*counting part 3 again" "$scratch/edited.err" ||
  fail "the task does not say why it counts part 3 again: $(cat "$scratch/edited.err")"
[[ $(cat "$(partFile 3).refused") == "$edited" ]] || fail "the edited part 3 is not kept as .refused"
"$solve" --check "$(partFile 3)" --size $size --part 3/$parts >/dev/null || fail "part 3 counted again does not check"
echo "$me: the edited part 3 is refused and counted again: $(cat "$scratch/edited.err")"

# Part 4 without its digest, part 6 empty: counted again, never skipped.
sed -i 's/,"sha256":"[0-9a-f]*"//' "$(partFile 4)"
: >"$(partFile 6)"
for p in 4 6; do
  QUEENS_SOLVE=$solve QUEENS_PART=$p bash "$job" >"$scratch/again-$p.out" 2>"$scratch/again-$p.err" ||
    fail "part $p was not counted again: $(cat "$scratch/again-$p.err")"
  grep -q "counting part $p/$parts" "$scratch/again-$p.out" || fail "part $p was skipped: $(cat "$scratch/again-$p.out")"
  "$solve" --check "$(partFile "$p")" --size $size --part $p/$parts >/dev/null || fail "part $p counted again does not check"
done
echo "$me: part 4 without a digest: $(cat "$scratch/again-4.err")"
echo "$me: part 6 empty: $(cat "$scratch/again-6.err")"

# 4. The sum, with 3 parts counted again; it holds the same counts.
QUEENS_SOLVE=$solve QUEENS_VERIFY_SAMPLE=3 bash "$job" >/dev/null 2>"$scratch/verified.err" ||
  fail "the sum with a sample counted again failed: $(cat "$scratch/verified.err")"
grep -q "3 parts chosen at random, counted again: the same counts" "$scratch/verified.err" ||
  fail "the sum does not say it counted 3 parts again: $(cat "$scratch/verified.err")"
[[ $(withoutTime "$scratch/out/queens-$size.json") == "$whole" ]] || fail "the verified sum differs from the whole run"
[[ -z $(temporaries) ]] || fail "temporary files left: $(temporaries)"
echo "$me: $(cat "$scratch/verified.err")"

# 5. A count that ends well but writes nothing, or half a part: never renamed into place.
for writes in nothing half; do
  liar=$scratch/liar-$writes
  cat >"$liar" <<EOF
#!/bin/bash
[[ " \$* " == *" --count "* ]] || exec "$solve" "\$@"
[[ $writes == half ]] && printf '{"size":$size,"search":'
exit 0
EOF
  chmod +x "$liar"
  rm -f "$(partFile 2)"
  QUEENS_SOLVE=$liar QUEENS_PART=2 bash "$job" >/dev/null 2>"$scratch/liar.err" && fail "a count that wrote $writes was taken"
  [[ ! -e $(partFile 2) && -z $(temporaries) ]] || fail "a count that wrote $writes left a file"
  grep -q "exited 0 but wrote no whole report" "$scratch/liar.err" || fail "no reason given: $(cat "$scratch/liar.err")"
done
echo "$me: a count that exits 0 with no whole part: $(tail -n 1 "$scratch/liar.err")"
