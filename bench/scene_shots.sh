#!/usr/bin/env bash
# The same scenes of the game window, one PNG each, to compare the renderer's look before and after a
# change (docs/perf/ keeps such a pair of sets). Builds nothing.
#   bench/scene_shots.sh OUTDIR [BUILD_DIR] [MORE GAME FLAGS...]    default build/release
set -euo pipefail
out=${1:?usage: scene_shots.sh OUTDIR [BUILD_DIR] [GAME FLAGS...]}
build=${2:-build/release}
shift $(($# < 2 ? $# : 2))
app="$build/metro"
[[ -x $app ]] || { echo "scene_shots.sh: no metro app in $build (build it first)" >&2; exit 1; }
mkdir -p "$out"

# name, seed, seconds of game time, the game's flags
scenes=(
    "tunnel 1 25 --demo 2:1"
    "station-platform 1 31 --demo 1:0"
    "open-air-day 1 12 --demo 1:1"
    "rain-day 1 3 --demo 1:0"
    "night-rain 2 20 --demo 1:0"
    "station-tube 1 31 --demo 4:0"
    "station-vault 1 31 --demo 5:0"
    "menu 1 3 --scene Menu --click MenuCanvas/Rewards/DailyReward/Panel/Card/Close"
)
for scene in "${scenes[@]}"; do
    read -r name seed after flags <<<"$scene"
    data=$(mktemp -d)
    # shellcheck disable=SC2086
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" "$app" --data-dir "$data" --seed "$seed" \
        --mute --size 1280x720 $flags "$@" --screenshot "$out/$name.png" --after "$after" >/dev/null 2>&1 ||
        echo "scene_shots.sh: $name failed" >&2
    rm -rf "$data"
    echo "$out/$name.png"
done
