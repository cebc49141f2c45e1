#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to ctest (for example -L physics).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SKIRMORA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$build" --output-on-failure -j "${SKIRMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}" "$@"
