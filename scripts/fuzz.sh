#!/usr/bin/env bash
# Builds the libFuzzer targets in build/fuzz (clang, ASan + UBSan) and either
# replays their seed corpora once (default: a quick check) or fuzzes each for
# SECONDS at -j1 into a work copy of its corpus under build/fuzz/work.
#   scripts/fuzz.sh            replay fuzz/corpus/* through every target
#   scripts/fuzz.sh 600        fuzz each target ten minutes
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
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER="$CXX_BIN" -DCMAKE_C_COMPILER="$C_BIN" -DQH_FUZZ=ON \
  -DQH_BUILD_TESTS=OFF -DQH_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$(ls fuzz/corpus)
cmake --build build/fuzz -j4 $(for t in $targets; do echo --target "fuzz_$t"; done)
seconds=${1:-0}
for t in $targets; do
  if [[ "$seconds" == 0 ]]; then
    build/fuzz/fuzz/fuzz_"$t" -runs=0 fuzz/corpus/"$t" 2>&1 | tail -n 1
  else
    work=build/fuzz/work/$t
    mkdir -p "$work/corpus" "$work/crashes"
    cp -n fuzz/corpus/"$t"/* "$work/corpus/"
    build/fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$work/crashes/" "$work/corpus" 2>&1 | tail -n 12
  fi
done
