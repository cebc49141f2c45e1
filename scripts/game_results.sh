#!/usr/bin/env bash
# Prints the headless JSON line (digest, and the result with --autoplay) of a fixed set of scenes
# and seeds, one line each, in a stable order. Engine work must leave this output unchanged:
#   scripts/game_results.sh > before.txt;  (change, rebuild);  scripts/game_results.sh | diff before.txt -
# The binary is build/app/skirmora unless SKIRMORA_BIN names another; every run gets a fresh profile.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${SKIRMORA_BIN:-${SKIRMORA_BUILD_DIR:-$root/build}/app/skirmora}"
jobs="${SKIRMORA_JOBS:-4}"
scenes=(1 5 12 20 1multiplayer5 2Survival TrainingRoom Sandbox)
seeds=(1 2 3 4 5)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

runs=()
for scene in "${scenes[@]}"; do
  for seed in "${seeds[@]}"; do
    runs+=("$scene $seed 1800 -")
    runs+=("$scene $seed 3600 --autoplay")
  done
done
# Duels: every weapon slot against the sword (a slot not in the game yet draws at random, so its
# line changes when the weapon arrives), and random draws over a spread of maps.
for code in $(seq 1 31); do
  runs+=("DuelArena $code 9000 --autoplay --rounds 3 --duel-weapons $code,1 --duel-map $(( code % 31 ))")
done
for seed in 1 2 3 4 5 6; do
  runs+=("DuelArena $seed 9000 --autoplay --rounds 3 --duel-map $(( seed * 5 ))")
done

run_one() {  # scene seed frames mode [duel options…]
  local dir="$work/$1-$2-$4${5:+-$6}${7:+-$8}"
  mkdir -p "$dir"
  local extra=()
  [ "$4" = "--autoplay" ] && extra=(--autoplay "${@:5}")
  local line
  line="$(SKIRMORA_DATA_DIR="$dir" "$bin" --headless --scene "$1" --seed "$2" --frames "$3" \
          --profile "$dir/profile.db" "${extra[@]}" 2>/dev/null | tail -n 1)"
  # Only the fields that say what happened: timings and paths are left out.
  printf '%s %s %s %s\n' "$1" "$2" "${*:4}" \
    "$(printf '%s' "$line" | sed -E 's/,"(frame_ms_p50|frame_ms_p99|peak_rss_mb|wall_seconds)":[^,}]*//g')"
}
export -f run_one
export bin work
printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -L 1 bash -c 'run_one "$@"' _ | sort -k1,1 -k2,2n -k3,3
