#!/usr/bin/env bash
# Configures and builds the tree in ./build (or $SKIRMORA_BUILD_DIR). Extra arguments are targets;
# SKIRMORA_WERROR=ON turns warnings into errors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# SKIRMORA_SANITIZE=1: an AddressSanitizer + UndefinedBehaviorSanitizer build in ./build-asan.
if [ "${SKIRMORA_SANITIZE:-0}" = 1 ]; then
  build="${SKIRMORA_BUILD_DIR:-$root/build-asan}"
  config=(-DSKIRMORA_SANITIZE=ON -DSKIRMORA_BENCH=OFF)
else
  build="${SKIRMORA_BUILD_DIR:-$root/build}"
  config=()
fi
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKIRMORA_WERROR="${SKIRMORA_WERROR:-OFF}" \
  "${config[@]}" >/dev/null
jobs="${SKIRMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [ $# -gt 0 ]; then
  for t in "$@"; do cmake --build "$build" --target "$t" -j "$jobs"; done
else
  cmake --build "$build" -j "$jobs"
fi
