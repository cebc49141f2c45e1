#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game (see `--help`).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SKIRMORA_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" skirmora
headless=0
for a in "$@"; do
  case "$a" in --headless|--help|-h|--version|--export-profile|--import-profile) headless=1 ;; esac
done
if [ $headless -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
skirmora: there is no display here (DISPLAY and WAYLAND_DISPLAY are unset), so no window can open.
Play headless instead, for example:
  $build/app/skirmora --headless --frames 600 --seed 7 --screenshot shot.png
or run the window inside a virtual display:
  xvfb-run -s '-screen 0 1280x720x24' $0
MSG
  exit 2
fi
exec "$build/app/skirmora" "$@"
