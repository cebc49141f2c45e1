#!/usr/bin/env bash
# Times whole headless autoplay runs as `skirmora --headless --autoplay` makes them, process start,
# loading and report included (frame_cost_bench's speed line runs the loop inside its own
# process): the start alone (`--version`, median of RUNS), then game seconds per wall second of
# SCENE for seeds 1-5 (the median seed's ratio over RUNS runs each). Usage:
# bench/headless_run_cost.sh [RUNS] [SCENE]; RUNS is 5 and SCENE 1multiplayer5 unless given,
# SKIRMORA_BIN names another binary. Pin it to a core with taskset -c N for steadier figures.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_common.sh"
runs="${1:-5}"
scene="${2:-1multiplayer5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

now_us() { echo $(( $(date +%s%N) / 1000 )); }

start=()
for i in $(seq "$runs"); do
  begin=$(now_us)
  "$bin" --version >/dev/null
  start+=($(( $(now_us) - begin )))
done
echo "process start (--version): median $(printf '%s\n' "${start[@]}" | median) us of ${start[*]}"

ratios=()
for seed in 1 2 3 4 5; do
  seedRatios=()
  for i in $(seq "$runs"); do
    dir="$work/$seed-$i"
    mkdir -p "$dir"
    begin=$(now_us)
    line=$(SKIRMORA_DATA_DIR="$dir" "$bin" --headless --autoplay --scene "$scene" --seed "$seed" \
             --profile "$dir/profile.db" 2>/dev/null | tail -n 1)
    wall=$(( $(now_us) - begin ))
    game=$(printf '%s' "$line" | sed -E 's/.*"game_seconds":([0-9.]+).*/\1/')
    seedRatios+=("$(awk "BEGIN {printf \"%.0f\", $game * 1e6 / $wall}")")
  done
  r=$(printf '%s\n' "${seedRatios[@]}" | median)
  ratios+=("$r")
  echo "  seed $seed: ${game} game s, median ${r}x real time of ${seedRatios[*]}"
done
echo "headless $scene --autoplay, whole runs: median of seeds 1-5 $(printf '%s\n' "${ratios[@]}" | median)x real time"
