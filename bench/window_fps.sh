#!/usr/bin/env bash
# Frame rate of the game window at 1280x720 under Xvfb with Mesa's software renderer (llvmpipe).
# Builds nothing: give it a build folder holding the metro app (default build/release).
#   tunnel:  line 2, mission 1, 20-30 s of game time: the bot drives the deep tunnel between stations
#   station: line 3, mission 1, 47-53 s: the train stands at Lomonosovsky Prospekt after its stop,
#            station view with the end-of-mission panel over it
set -euo pipefail
build=${1:-build/release}
app="$build/metro"
if [[ ! -x $app ]]; then
    echo "window_fps.sh: no metro app in $build (build it first)" >&2
    exit 1
fi

run() {
    local label=$1
    shift
    local data log
    data=$(mktemp -d)
    log=$(mktemp)
    local json
    json=$(LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
        "$app" --data-dir "$data" --seed 1 --mute --size 1280x720 "$@" 2>"$log")
    grep -m1 -o 'OpenGL: .*' "$log" >&2 || true
    rm -rf "$data" "$log"
    echo "$label $json"
}

run tunnel --demo 2:1 --bench-skip 20 --bench 10
# At the first platform of a free ride, doors open and the passengers walking in.
run station --demo 1:0 --bench-skip 29 --bench 5
