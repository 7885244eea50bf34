#!/usr/bin/env bash
# Starts the game window RUNS times, as the screenshot tests do (a label scene, one frame saved,
# exit), on a few cores with busy loops beside it, and keeps the stacks of every start that hangs.
#
#   bench/start_stop.sh [BUILD_DIR] [RUNS] [OUTDIR]    # default build/release, 300, /tmp/metro-start-stop
#
# CORES (default 0,1) are the cores the game and LOAD busy loops (default 2) share; a start still
# running after TIMEOUT seconds (default 120) is a hang: gdb writes every thread's stack to
# OUTDIR/hang-N.txt beside the game's log, and the process is killed. XVFB_EACH=1 starts each game
# under an X server of its own through xvfb-run -a, as the render tests do, instead of one server
# for all. Needs Xvfb and gdb; builds nothing. Prints one line: starts, hangs, failed starts and
# the median and slowest start.
set -euo pipefail
build=${1:-build/release}
runs=${2:-300}
out=${3:-/tmp/metro-start-stop}
cores=${CORES:-0,1}
load=${LOAD:-2}
timeout=${TIMEOUT:-120}
mkdir -p "$out"

helpers=()
display=":$((200 + $$ % 500))"
launcher=()
if [ "${XVFB_EACH:-0}" = 1 ]; then
    launcher=(xvfb-run -a -s '-screen 0 1280x720x24')
else
    Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
    helpers+=($!)
fi
cleanup() { kill "${helpers[@]}" 2>/dev/null || true; }
trap cleanup EXIT
for _ in $(seq "$load"); do
    taskset -c "$cores" bash -c 'while :; do :; done' &
    helpers+=($!)
done
sleep 1

hangs=0
failed=0
times=()
for n in $(seq "$runs"); do
    start=$(date +%s%N)
    DISPLAY="$display" taskset -c "$cores" "${launcher[@]}" "$build/metro" --scene ShowcaseLabel --size 1280x720 \
        --screenshot "$out/shot.png" --after 0.1 --seed 1 --mute --data-dir "$out/data" \
        >"$out/run.log" 2>&1 &
    pid=$!
    waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt $((timeout * 5)) ]; do
        sleep 0.2
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        hangs=$((hangs + 1))
        game=$pid
        [ ${#launcher[@]} -gt 0 ] && game=$(pgrep -n -f "^$build/metro " || echo "$pid")
        gdb -batch -p "$game" -ex 'thread apply all bt' >"$out/hang-$n.txt" 2>&1 || true
        kill -9 "$game" 2>/dev/null || true
        cp "$out/run.log" "$out/hang-$n.log"
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        continue
    fi
    if ! wait "$pid"; then
        failed=$((failed + 1))
        cp "$out/run.log" "$out/failed-$n.log"
    fi
    times+=($((($(date +%s%N) - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
count=${#sorted[@]}
median=$([ "$count" -gt 0 ] && echo "${sorted[$((count / 2))]}" || echo 0)
slowest=$([ "$count" -gt 0 ] && echo "${sorted[$((count - 1))]}" || echo 0)
echo "starts: $runs, hangs: $hangs, failed: $failed, median ${median} ms, slowest ${slowest} ms ($build, cores $cores, $load busy loops)"
