#!/usr/bin/env bash
# Kill soak: the automatic player is ended with SIGKILL at random moments and
# at chosen write points, and restarted on the same save, again and again.
# After every kill the save must pass PRAGMA integrity_check and hold a
# consistent state (tools/killsoak/soakcheck.cpp says what that means), and
# the game must start on it and reach a frame.
#
#   scripts/kill-soak.sh            short form (CI): 30 kills, part of each sweep
#   scripts/kill-soak.sh --long     1,000 kills, every write point of both sweeps
#
# Options: --kills N, --sweep-step K (every Kth write point), --seed S (the
# soak's own choices), --work DIR (default build/kill-soak; failing saves are
# kept in DIR/failures). Exit code 1 when any check failed.
set -uo pipefail
cd "$(dirname "$0")/.."

kills=30
step=4
seed=1
work=build/kill-soak
chain=15  # kills on one save before a fresh one
while [ $# -gt 0 ]; do
  case "$1" in
    --long) kills=1000 step=1 chain=100 ;;
    --kills) kills="$2"; shift ;;
    --sweep-step) step="$2"; shift ;;
    --seed) seed="$2"; shift ;;
    --work) work="$2"; shift ;;
    *) echo "kill-soak: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

scripts/install-deps.sh || exit 1
{ cmake --preset release >/dev/null && cmake --build --preset release -j4 --target quillhaven killpoint killsoak-check >/dev/null; } || {
  echo "kill-soak: the release build failed" >&2
  exit 1
}
game=$PWD/build/release/quillhaven
shim=$PWD/build/release/tools/killsoak/killpoint.so
check=$PWD/build/release/tools/killsoak/killsoak-check

rm -rf "$work"
mkdir -p "$work/failures"
work=$(cd "$work" && pwd)
RANDOM=$seed
started=$(date +%s)
timed=0 atwrite=0 points=0 corrupt=0 failedRestarts=0 inconsistent=0 halfApplied=0 failures=0 ended=0 missed=0 named=0

# Keeps the save, its side files and the logs of a failed check.
keep() {
  failures=$((failures + 1))
  local dir="$work/failures/$failures-$1"
  mkdir -p "$dir"
  cp "$2"* "$dir/" 2>/dev/null
  cp "$work"/run.* "$dir/" 2>/dev/null
  echo "kill-soak: $1 failed, kept in $dir" >&2
}

# Runs the checker; counts and reports what it found. $1: what was killed.
judge() {
  local what=$1 store=$2
  shift 2
  "$check" "$store" "$@" >"$work/run.check"
  local rc=$?
  [ $rc -eq 0 ] && return 0
  case $rc in
    1) corrupt=$((corrupt + 1)) ;;
    3) halfApplied=$((halfApplied + 1)) ;;
    *) inconsistent=$((inconsistent + 1)) ;;
  esac
  sed "s|^|kill-soak: $what: |" "$work/run.check" >&2
  keep "$what" "$store"
  return 1
}

# The game starts on the save, reaches a frame and prints its state; it must
# not have found the save damaged.
restart() {
  local what=$1 store=$2
  "$game" --headless --skip-intro --frames 1 --store "$store" --dump-state >"$work/run.restart" 2>"$work/run.restart-err"
  local rc=$?
  if [ $rc -ne 0 ] || ! tail -n 1 "$work/run.restart" | grep -q '^{"heart"' ||
    grep -Eq 'damaged|cannot be used|Could not write' "$work/run.restart-err"; then
    failedRestarts=$((failedRestarts + 1))
    echo "kill-soak: $what: the restart failed (exit code $rc): $(tail -n 2 "$work/run.restart-err" | tr '\n' ' ')" >&2
    keep "$what-restart" "$store"
    return 1
  fi
}

# A sweep's run must have been stopped by the shim: the same run writes the
# same calls each time, so one that was not is a run that went another way.
stopped() {
  [ "$1" -eq 137 ] && return 0
  missed=$((missed + 1))
  echo "kill-soak: $2: the run was not stopped at its write point (exit code $1)" >&2
}

# Runs "$@" with the shim stopping it at write point $1 (0: never) of $store.
at_write() {
  local n=$1 store=$2
  shift 2
  KILLPOINT_STORE=$store KILLPOINT_AT=$n LD_PRELOAD=$shim "$@"
}

# --- Random kills: timed ones and ones at a random write point, alternating.
memo=""
for ((k = 1; k <= kills; k++)); do
  if (((k - 1) % chain == 0)); then
    store="$work/chain$(((k - 1) / chain)).sqlite3"
    memo="$store.memo"
    : >"$memo"
  fi
  play=("$game" --headless --autoplay --semesters 1000000 --seed $((seed * 100000 + k)) --store "$store")
  if ((k % 2)); then
    "${play[@]}" >"$work/run.out" 2>"$work/run.err" &
    pid=$!
    sleep "$((RANDOM % 2)).$(printf '%03d' $((RANDOM % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    rc=$?
    timed=$((timed + 1))
  else
    # A backstop in case the run stops writing; it counts as a timed kill then.
    n=$((1 + RANDOM % 600))
    at_write "$n" "$store" "${play[@]}" >"$work/run.out" 2>"$work/run.err" &
    pid=$!
    rm -f "$work/run.guard"
    (sleep 20 && touch "$work/run.guard" && kill -KILL "$pid" 2>/dev/null) &
    guard=$!
    wait "$pid" 2>/dev/null
    rc=$?
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
    if [ -e "$work/run.guard" ]; then timed=$((timed + 1)); else atwrite=$((atwrite + 1)); fi
  fi
  # Nothing ends this run but the kill: any other end is a crash or a refusal to play.
  if [ "$rc" -ne 137 ]; then
    ended=$((ended + 1))
    echo "kill-soak: kill-$k: the game ended by itself (exit code $rc): $(tail -n 2 "$work/run.err" | tr '\n' ' ')" >&2
    keep "kill-$k-ended" "$store"
  fi
  judge "kill-$k" "$store" --memo "$memo" --printed "$work/run.out" && restart "kill-$k" "$store"
done

# --- Sweeps: from one save, kill at write point 1, 2, ... of a run.
# The save: three semesters of play, with hearts enough for the next class.
base="$work/base.sqlite3"
"$game" --headless --autoplay --semesters 3 --seed 5 --store "$base" >/dev/null 2>"$work/run.err" || {
  echo "kill-soak: the base save could not be made: $(tail -n 1 "$work/run.err")" >&2
  exit 1
}
sqlite3 "$base" "UPDATE prefs SET value = 100000.0 WHERE key = 'HeartAmount'" || exit 1
floor=$(($(sqlite3 "$base" "SELECT value FROM prefs WHERE key = 'TotalClass'") + 1))
printf 'frames 3\npress Floor%d/PlusButton\npress NewClassPanel/Panel/ConfirmButton\nframes 3\n' "$floor" >"$work/buy.txt"
printf 'frames 3\nframes 3\n' >"$work/idle.txt"

fresh() { # a copy of the base save at $1
  rm -f "$1" "$1"-*
  cp "$base" "$1"
}

# The whole run once, counted: $1 name, then the game's options.
count_points() {
  local name=$1 store="$work/$1.sqlite3"
  shift
  fresh "$store"
  KILLPOINT_STORE=$store KILLPOINT_COUNT="$work/$name.count" LD_PRELOAD=$shim "$game" "$@" --store "$store" \
    >"$work/$name.out" 2>"$work/run.err" || {
    echo "kill-soak: the $name run failed: $(tail -n 1 "$work/run.err")" >&2
    exit 1
  }
  cat "$work/$name.count"
}

# The purchase: the store must hold what it held before it or after it.
buy=(--headless --skip-intro --script "$work/buy.txt")
idlePoints=$(count_points idle --headless --skip-intro --script "$work/idle.txt")
"$check" "$work/idle.sqlite3" --dump-purchase "$work/before.txt" >/dev/null
buyPoints=$(count_points buy "${buy[@]}")
"$check" "$work/buy.sqlite3" --dump-purchase "$work/after.txt" >/dev/null
if cmp -s "$work/before.txt" "$work/after.txt"; then
  echo "kill-soak: the script bought no class on floor $floor" >&2
  exit 1
fi
# Controls: saves with a planted fault, each of which the checker must name.
planted() { # name, expected exit code, SQL or "corrupt", checker options...
  local name=$1 want=$2 how=$3 store="$work/planted.sqlite3"
  shift 3
  rm -f "$store" "$store"-*
  cp "$work/buy.sqlite3" "$store"
  [ -e "$work/buy.sqlite3-wal" ] && cp "$work/buy.sqlite3-wal" "$store-wal"
  if [ "$how" = corrupt ]; then
    sqlite3 "$store" "PRAGMA wal_checkpoint(TRUNCATE)" >/dev/null
    printf 'planted damage %.0s' $(seq 200) | dd of="$store" bs=1 seek=4096 conv=notrunc status=none
  else
    sqlite3 "$store" "$how" >/dev/null || exit 1
  fi
  "$check" "$store" "$@" >"$work/run.check"
  local rc=$?
  if [ $rc -ne "$want" ]; then
    echo "kill-soak: the checker missed a planted fault ($name): exit code $rc, not $want" >&2
    failures=$((failures + 1))
  else
    named=$((named + 1))
  fi
}
heartBefore=$(sqlite3 "$base" "SELECT value FROM prefs WHERE key = 'HeartAmount'")
semesterNow=$(sqlite3 "$base" "SELECT value FROM prefs WHERE key = 'TotalSemester'")
echo "{\"semester\":$semesterNow}" >"$work/planted.printed"
echo "TotalSemester $((semesterNow + 1))" >"$work/planted.memo"
planted "a class counted twice" 2 "UPDATE prefs SET value = value + 1 WHERE key IN ('TotalClass', 'NextClassType')"
planted "a class paid but not built" 3 "UPDATE prefs SET value = $heartBefore WHERE key = 'HeartAmount'" \
  --purchase "$work/before.txt" "$work/after.txt"
planted "a negative balance" 2 "UPDATE prefs SET value = -1.0 WHERE key = 'FeatherAmount'"
planted "a level 0 class" 2 "UPDATE prefs SET value = 'AQAAAAAKAAAAAQAAAAEAAAA=' WHERE key = 'FloorLVs'"
planted "a printed semester not saved" 2 "SELECT 1" --printed "$work/planted.printed"
planted "a counter gone down" 2 "SELECT 1" --memo "$work/planted.memo"
planted "a damaged file" 1 corrupt

purchaseSwept=0
for ((n = 1; n <= buyPoints; n++)); do
  # The short form keeps the purchase's own points (past the idle run's) and every Kth before.
  ((n > idlePoints - 4 || (n - 1) % step == 0)) || continue
  store="$work/sweep.sqlite3"
  fresh "$store"
  at_write "$n" "$store" "$game" "${buy[@]}" --store "$store" >"$work/run.out" 2>"$work/run.err"
  stopped $? "purchase-$n"
  points=$((points + 1)) purchaseSwept=$((purchaseSwept + 1))
  judge "purchase-$n" "$store" --purchase "$work/before.txt" "$work/after.txt" &&
    restart "purchase-$n" "$store" &&
    judge "purchase-$n-after-restart" "$store" --purchase "$work/before.txt" "$work/after.txt"
done

# A semester of automatic play: every semester printed must be on disk.
semester=(--headless --autoplay --semesters 1 --seed 11)
semesterPoints=$(count_points semester "${semester[@]}")
semesterSwept=0
for ((n = 1; n <= semesterPoints; n += step)); do
  store="$work/sweep.sqlite3"
  fresh "$store"
  printf 'TotalSemester %s\n' "$(sqlite3 "$base" "SELECT value FROM prefs WHERE key = 'TotalSemester'")" >"$store.memo"
  at_write "$n" "$store" "$game" "${semester[@]}" --store "$store" >"$work/run.out" 2>"$work/run.err"
  stopped $? "semester-$n"
  points=$((points + 1)) semesterSwept=$((semesterSwept + 1))
  judge "semester-$n" "$store" --memo "$store.memo" --printed "$work/run.out" &&
    restart "semester-$n" "$store"
done

wall=$(($(date +%s) - started))
echo "kill-soak: $((timed + atwrite)) kills ($timed timed, $atwrite at a random write point)," \
  "$points sweep points (purchase $purchaseSwept of $buyPoints, semester $semesterSwept of $semesterPoints);" \
  "$corrupt corrupt stores, $failedRestarts failed restarts, $inconsistent inconsistent states," \
  "$halfApplied half-applied purchases, $ended runs that ended by themselves, $missed sweep points not reached;" \
  "$named of 7 planted faults named; ${wall}s"
[ $failures -eq 0 ] && [ $missed -eq 0 ]
