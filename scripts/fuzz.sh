#!/usr/bin/env bash
# Builds the libFuzzer targets in build/fuzz (clang, ASan + UBSan) and either
# replays their seed corpora once (default: a quick check) or fuzzes every
# target for SECONDS, side by side (one process each, at most FUZZ_JOBS at a
# time, default 4), into a work copy of its corpus under build/fuzz/work.
#   scripts/fuzz.sh              replay fuzz/corpus/* through every target
#   scripts/fuzz.sh 600          fuzz each target ten minutes
#   scripts/fuzz.sh 600 date     only the named targets
# A long run ends with one line per target: execs/s, coverage, new inputs and
# crashes (kept in build/fuzz/work/NAME/crashes, the log beside them).
# Without clang it says so and exits 0: the test suite replays the same
# corpora through the same targets under g++ (FuzzCorpus.*).
set -euo pipefail
cd "$(dirname "$0")/.."
CXX_BIN=$(command -v clang++-14 || command -v clang++ || true)
C_BIN=$(command -v clang-14 || command -v clang || true)
if [[ -z "$CXX_BIN" || -z "$C_BIN" ]]; then
  echo "fuzz: no clang; the corpora are replayed by the test suite instead (FuzzCorpus.*)"
  exit 0
fi
seconds=${1:-0}
shift || true
targets=${*:-$(ls fuzz/corpus)}
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER="$CXX_BIN" -DCMAKE_C_COMPILER="$C_BIN" -DQH_FUZZ=ON \
  -DQH_BUILD_TESTS=OFF -DQH_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j4 $(for t in $targets; do echo --target "fuzz_$t"; done)

if [[ "$seconds" == 0 ]]; then
  failed=0
  for t in $targets; do
    if ! out=$(build/fuzz/fuzz/fuzz_"$t" -runs=0 fuzz/corpus/"$t" 2>&1); then
      echo "$out"
      failed=1
    fi
    echo "fuzz_$t: $(echo "$out" | grep -E '^#[0-9]+[[:space:]]+DONE' | tail -n 1)"
  done
  exit $failed
fi

fuzz_one() {
  local t=$1 work=build/fuzz/work/$1
  mkdir -p "$work/corpus" "$work/crashes"
  cp -n fuzz/corpus/"$t"/* "$work/corpus/"
  build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$work/crashes/" "$work/corpus" >"$work/log" 2>&1 || true
  local cov execs added
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$work/log" | tail -n 1)
  execs=$(grep -oE 'stat::average_exec_per_sec: *[0-9]+' "$work/log" | grep -oE '[0-9]+$' || echo "?")
  added=$(grep -oE 'stat::new_units_added: *[0-9]+' "$work/log" | grep -oE '[0-9]+$' || echo "?")
  echo "fuzz_$t: ${execs} execs/s, ${cov}, ${added} new inputs, $(ls "$work/crashes" | wc -l) crashes"
}
jobs_max=${FUZZ_JOBS:-4}
for t in $targets; do
  while (($(jobs -rp | wc -l) >= jobs_max)); do wait -n || true; done
  fuzz_one "$t" &
done
wait
