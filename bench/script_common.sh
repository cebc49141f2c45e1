# Sourced by the bench scripts: the game binary they time and the median of numbers on stdin.
# The binary is build/app/skirmora unless SKIRMORA_BIN (a binary) or SKIRMORA_BUILD_DIR (a build
# folder) names another.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${SKIRMORA_BIN:-${SKIRMORA_BUILD_DIR:-$root/build}/app/skirmora}"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
