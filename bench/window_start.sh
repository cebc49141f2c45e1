#!/usr/bin/env bash
# Times a windowed start of the game to its first frame (the wall time of a run of one frame,
# start-up and shutdown included) and reports the peak memory of a windowed five-fighter
# autoplay battle, both under SDL's software renderer: inside Xvfb when it is installed, else
# on SDL's offscreen video driver. Prints the median of RUNS runs (5 unless given).
# Usage: bench/window_start.sh [RUNS]; SKIRMORA_BIN names another binary. Pin it to a core
# with taskset -c N for steady figures.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_common.sh"
runs="${1:-5}"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
if command -v Xvfb >/dev/null 2>&1; then
  display=":$((90 + RANDOM % 400))"
  Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  export DISPLAY="$display"
  where="Xvfb $display"
else
  export SDL_VIDEODRIVER=offscreen
  where="SDL offscreen driver (no Xvfb)"
fi


# Cold: a fresh data folder, so every shape is rasterised; warm: a second start in the same
# folder, which finds the first frame's art in the folder's cache.
cold=()
warm=()
for i in $(seq "$runs"); do
  dir="$work/start$i"
  mkdir -p "$dir"
  for pass in cold warm; do
    begin=$(date +%s%N)
    SKIRMORA_DATA_DIR="$dir" "$bin" --frames 1 --seed 1 --scene 1multiplayer5 --profile "$dir/profile.db" \
      >/dev/null 2>&1
    end=$(date +%s%N)
    if [ "$pass" = cold ]; then cold+=($(( (end - begin) / 1000000 ))); else warm+=($(( (end - begin) / 1000000 ))); fi
  done
done
echo "windowed start to first frame ($where, software renderer), cold art cache: median $(printf '%s\n' "${cold[@]}" | median) ms of ${cold[*]}"
echo "windowed start to first frame ($where, software renderer), warm art cache: median $(printf '%s\n' "${warm[@]}" | median) ms of ${warm[*]}"

peaks=()
line=""
for i in $(seq "$runs"); do
  dir="$work/battle$i"
  mkdir -p "$dir"
  line="$(SKIRMORA_DATA_DIR="$dir" "$bin" --frames 300 --seed 1 --scene 1multiplayer5 --autoplay --stats \
    --profile "$dir/profile.db" 2>/dev/null | tail -n 1)"
  peaks+=("$(printf '%s' "$line" | sed -E 's/.*"peak_rss_mb":([0-9.]+).*/\1/')")
done
echo "windowed five-fighter battle, 300 frames: peak memory median $(printf '%s\n' "${peaks[@]}" | median) MB of ${peaks[*]}"
echo "last run: $line"
