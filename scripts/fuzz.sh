#!/usr/bin/env bash
# Longer fuzzing with libFuzzer under ASan and UBSan: scripts/fuzz.sh [SECONDS] [HARNESS...]
# (harnesses: import item_code settings profile_file input_script notifications art_cache; 35
# seconds each by default, about four minutes for all seven, as CI runs them). Builds with clang into
# ./build-fuzz; what a harness finds is kept in build-fuzz/fuzz-corpus/<harness> and a crash
# as build-fuzz/crash-* (rerun it with build-fuzz/tests/fuzz/<harness>_fuzzer FILE).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SKIRMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${SKIRMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
seconds="${1:-35}"
[ $# -gt 0 ] && shift
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(import item_code settings profile_file input_script notifications art_cache)

"$root/scripts/bootstrap.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSKIRMORA_FUZZ=ON -DSKIRMORA_BENCH=OFF >/dev/null
for h in "${harnesses[@]}"; do cmake --build "$build" --target "${h}_fuzzer" -j "$jobs"; done
cd "$build"
for h in "${harnesses[@]}"; do
  mkdir -p "fuzz-corpus/$h"
  echo "skirmora: fuzzing $h for $seconds s"
  "tests/fuzz/${h}_fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1 \
    "fuzz-corpus/$h" "$root/tests/fuzz/corpus/$h"
done
