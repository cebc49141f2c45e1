#!/usr/bin/env bash
# Listens to the game: plays a scripted menu visit, an arena battle and a duel in real time, each
# recorded through OpenAL Soft's wave driver (an alsoft.conf with drivers = wave, pointed at by
# ALSOFT_CONF), and prints per scene the number of sounds started ("?" from a build that does not
# log it), the loudness (RMS, dBFS), the
# peak (dBFS) and the longest silence (seconds below -50 dBFS over 50 ms windows), measured with
# sox. Takes about as long as the scenes last (some 75 s); not part of the tests.
#   scripts/sound_check.sh [SECONDS]     the battle's and the duel's length, 30 by default
# The recordings stay in $SOUND_CHECK_DIR (default: a fresh folder under /tmp, printed at the end).
# The binary is build/app/skirmora unless SKIRMORA_BIN names another.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${SKIRMORA_BIN:-${SKIRMORA_BUILD_DIR:-$root/build}/app/skirmora}"
seconds="${1:-30}"
"$root/scripts/bootstrap.sh" sox
out="${SOUND_CHECK_DIR:-$(mktemp -d /tmp/skirmora-sound-XXXXXX)}"
mkdir -p "$out"

# One scene: name, frames, then the game's options.
record() {
  local name="$1" frames="$2"
  shift 2
  local dir="$out/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  printf '[general]\ndrivers = wave\nfrequency = 44100\nchannels = stereo\nsample-type = int16\n[wave]\nfile = %s\n' \
    "$dir/$name.wav" > "$dir/alsoft.conf"
  printf '{"adsFillRate": 0}\n' > "$dir/settings.json"
  # Scripted input keeps every frame 1/60 s, in step with the recording.
  if [ -f "$out/$name.jsonl" ]; then cp "$out/$name.jsonl" "$dir/input.jsonl"
  else printf '{"frame": 0, "key": "F12", "down": false}\n' > "$dir/input.jsonl"; fi
  ALSOFT_CONF="$dir/alsoft.conf" SDL_VIDEODRIVER=dummy SKIRMORA_DATA_DIR="$dir" \
    "$bin" --frames "$frames" --profile "$dir/profile.db" --input "$dir/input.jsonl" "$@" > "$dir/log.txt" 2>&1 || true
}

measure() {
  local name="$1" wav="$out/$1/$1.wav"
  if [ ! -s "$wav" ]; then
    printf '%-7s no recording (see %s)\n' "$name" "$out/$name/log.txt"
    return
  fi
  local events stats rms peak silence length
  events="$(sed -nE 's/.*audio: ([0-9]+) sounds played.*/\1/p' "$out/$name/log.txt" | tail -n 1)"
  stats="$(sox "$wav" -n stats 2>&1)"
  rms="$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")"
  peak="$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")"
  length="$(soxi -D "$wav")"
  # Mono at 8 kHz: 400 samples make a 50 ms window.
  silence="$(sox "$wav" -c 1 -r 8000 -t dat - 2>/dev/null | awk '
    /^;/ {next}
    {s += $2 * $2; n++; if (n == 400) { rms = sqrt(s / n); if (rms < 0.00316) run++; else run = 0;
                                        if (run > best) best = run; s = 0; n = 0 } }
    END {printf "%.2f", best * 0.05}')"
  printf '%-7s sounds %4s  loudness %7s dBFS  peak %6s dBFS  longest silence %6s s  (%.1f s recorded)\n' \
    "$name" "${events:-?}" "$rms" "$peak" "$silence" "$length"
}

# The menu: a newcomer's first start (privacy gate, consent card, splash, the day's reward), a walk
# over the tabs and PLAY, which opens the first lesson.
cat > "$out/menu.jsonl" <<'JSON'
{"frame": 20, "press": "b_accept"}
{"frame": 40, "press": "b_consentAgree"}
{"frame": 316, "press": "b_destroyParent"}
{"frame": 360, "press": "b_shop"}
{"frame": 400, "press": "b_items"}
{"frame": 440, "press": "b_info"}
{"frame": 480, "press": "b_spinMenu"}
{"frame": 520, "press": "b_achievements"}
{"frame": 560, "press": "b_story"}
{"frame": 610, "press": "b_play"}
JSON
record menu 700
record battle $(( seconds * 60 )) --scene 5 --seed 3 --autoplay
record duel $(( seconds * 60 )) --scene DuelArena --seed 4 --autoplay --duel-weapons 1,2 --duel-map 5 --rounds 99
for name in menu battle duel; do measure "$name"; done
echo "recordings: $out"
