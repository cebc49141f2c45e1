#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to ctest (for example -L physics).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# SKIRMORA_SANITIZE=1 builds and tests the sanitizer build in ./build-asan instead.
if [ "${SKIRMORA_SANITIZE:-0}" = 1 ]; then build="${SKIRMORA_BUILD_DIR:-$root/build-asan}"; else build="${SKIRMORA_BUILD_DIR:-$root/build}"; fi
"$root/scripts/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
ctest --test-dir "$build" --output-on-failure -j "${SKIRMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}" "$@"
