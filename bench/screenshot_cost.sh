#!/usr/bin/env bash
# Times a headless run with --screenshot against the same run without, on one scene and seed:
# the screenshot run cold (a fresh data folder, every shape rasterised) and warm (a second run in
# the same folder, which finds the art in the folder's cache). Prints the medians of RUNS runs
# (5 unless given) and the ratios. Usage: bench/screenshot_cost.sh [RUNS] [SCENE]; SKIRMORA_BIN
# names another binary. Pin it to a core with taskset -c N for steadier figures.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/script_common.sh"
runs="${1:-5}"
scene="${2:-1multiplayer5}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

timed() {  # folder, extra arguments...: milliseconds of one run
  local dir="$1"
  shift
  local begin end
  begin=$(date +%s%N)
  SKIRMORA_DATA_DIR="$dir" "$bin" --headless --scene "$scene" --seed 1 --profile "$dir/profile.db" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - begin) / 1000000 ))
}

plain=() cold=() warm=()
for i in $(seq "$runs"); do
  mkdir -p "$work/plain$i" "$work/shot$i"
  plain+=("$(timed "$work/plain$i")")
  cold+=("$(timed "$work/shot$i" --screenshot "$work/shot$i/a.png")")
  warm+=("$(timed "$work/shot$i" --screenshot "$work/shot$i/b.png")")
done
p=$(printf '%s\n' "${plain[@]}" | median)
c=$(printf '%s\n' "${cold[@]}" | median)
w=$(printf '%s\n' "${warm[@]}" | median)
echo "headless $scene, seed 1: plain median $p ms of ${plain[*]}"
echo "with --screenshot, cold art cache: median $c ms of ${cold[*]} ($(awk "BEGIN {printf \"%.2f\", $c / $p}")x)"
echo "with --screenshot, warm art cache: median $w ms of ${warm[*]} ($(awk "BEGIN {printf \"%.2f\", $w / $p}")x)"
