#!/bin/bash
# Prints the speed table of README's Benchmarks section with this machine's figures (medians).
#   bench/table.sh [BUILD_DIR]     default build/release; builds nothing; the window rows need xvfb-run
# RUNS=N sets how many runs each whole-process figure is the median of (default 5).
set -euo pipefail
BUILD=${1:-build/release}
RUNS=${RUNS:-5}
SIM=$BUILD/metro-sim
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
# "wall_seconds peak_rss_kib" of one whole run
timed() {
    /usr/bin/time -f "%e %M" -o "$tmp/time" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$tmp/time"
}
runs() { for _ in $(seq "$RUNS"); do timed "$@"; done; }
scenario() { echo "$2" >"$tmp/$1.json"; echo "$tmp/$1.json"; }

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo
echo "| what | this machine | target |"
echo "| --- | --- | --- |"

# Simulated seconds per wall second of one whole run: the simulated time is the run's own (its summary
# line's), since a run can end before its stop_after (line 1's free ride ends with a win).
speed() {
    local start end simulated
    start=$(date +%s%N)
    "$@" >"$tmp/out" 2>/dev/null || true
    end=$(date +%s%N)
    simulated=$(sed -nE 's/.*"event":"summary"[^}]*"time":([0-9.]+).*/\1/p' "$tmp/out")
    awk -v s="${simulated:-0}" -v ns="$((end - start))" 'BEGIN {printf "%.0f\n", s / (ns / 1e9)}'
}
speeds=()
for line in 1 2 3 4 5; do
    file=$(scenario free$line "{\"line\": $line, \"mission\": 0, \"stop_after\": 900}")
    speeds+=("$(for _ in $(seq "$RUNS"); do speed taskset -c 0 "$SIM" --scenario "$file"; done | median)")
done
echo "| headless free ride, simulated s per wall s, one core, lines 1/2/3/4/5 | ${speeds[0]}× / ${speeds[1]}× / ${speeds[2]}× / ${speeds[3]}× / ${speeds[4]}× | ≥ 2 000× |"

file=$(scenario mission '{"line": 1, "mission": 1, "stop_after": 45}')
mission=$(for _ in $(seq "$RUNS"); do speed taskset -c 0 "$SIM" --scenario "$file"; done | median)
echo "| headless mission run of 45 s, whole process, one core | ${mission}× | ≥ 500× |"

file=$(scenario start '{"line": 1, "mission": 1, "stop_after": 0}')
wall=$(runs taskset -c 0 "$SIM" --scenario "$file" | awk '{print $1}' | median)
echo "| metro-sim start to first simulated frame and exit, one core | $(awk -v w="$wall" 'BEGIN {printf "%.0f", w * 1000}') ms | < 60 ms |"

"$BUILD/bench/metro_bench" --benchmark_filter='BM_LoadScene|BM_FreeRideStep|BM_LongLineStep' --benchmark_repetitions="$RUNS" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null | grep '_median' >"$tmp/bench.csv" || true
bench() { grep -E "^\"$1(/iterations:[0-9]+)?_median\"" "$tmp/bench.csv" | cut -d, -f3 | awk '{printf "%.'"$2"'f", $1}'; }
echo "| step cost with the bot driving, lines 1/2/3 (stored lines) | $(bench BM_FreeRideStep/1 1) / $(bench BM_FreeRideStep/2 1) / $(bench BM_FreeRideStep/3 1) µs | flat in line length |"
echo "| step cost with the bot driving, line 1 of 53 / 1 001 / 4 001 segments (generated) | $(bench BM_LongLineStep/53 1) / $(bench BM_LongLineStep/1001 1) / $(bench BM_LongLineStep/4001 1) µs | ≤ 1.2× the 53-segment figure |"

# Wall milliseconds from start to the first event line and from the summary line to the process's end.
phases() {
    local start end
    start=$(date +%s%N)
    taskset -c 0 "$SIM" --scenario "$tmp/ride0.json" --assets "$1" | while read -r line; do
        case "$line" in *run_started*) echo "first $(date +%s%N)" ;; *summary*) echo "summary $(date +%s%N)" ;; esac
    done >"$tmp/phases"
    end=$(date +%s%N)
    awk -v s="$start" -v e="$end" '/^first/ {f = $2} /^summary/ {m = $2} END {printf "%d %d\n", (f - s) / 1e6, (e - m) / 1e6}' "$tmp/phases"
}
scenario ride0 '{"line": 1, "mission": 0, "stop_after": 0}' >/dev/null
loads=() exits=()
for segments in 53 1001 4001; do
    "$BUILD/metro-tools" line long --segments "$segments" --into "$tmp/long$segments" >/dev/null
    for _ in $(seq "$RUNS"); do phases "$tmp/long$segments"; done >"$tmp/phases.all"
    loads+=("$(cut -d' ' -f1 "$tmp/phases.all" | median)")
    exits+=("$(cut -d' ' -f2 "$tmp/phases.all" | median)")
done
echo "| metro-sim start to first frame, line of 53 / 1 001 / 4 001 segments, one core | ${loads[0]} / ${loads[1]} / ${loads[2]} ms | linear in length |"
echo "| metro-sim exit after the summary (teardown), line of 53 / 1 001 / 4 001 segments | ${exits[0]} / ${exits[1]} / ${exits[2]} ms | < 200 ms at 4 001 |"
echo "| \"Game\" / \"Menu\" scene load and first frame | $(bench BM_LoadScene/Game 1) / $(bench BM_LoadScene/Menu 1) ms | |"

peak_sim=$(timed "$SIM" --scenario "$tmp/free2.json" | awk '{printf "%.0f", $2 / 1024}')
peak_tools=$(timed "$BUILD/metro-tools" line show 2 | awk '{printf "%.0f", $2 / 1024}')
echo "| peak RSS: metro-sim free ride of line 2 / metro-tools line show | $peak_sim / $peak_tools MiB | |"

if command -v xvfb-run >/dev/null && [ -x "$BUILD/metro" ]; then
    run_window() {
        LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" "$@" 2>/dev/null |
            grep '"fps"' | tail -n 1
    }
    # The game's flags for each scene measured: where it starts, how long it waits and how long it measures.
    declare -A scenes=(
        [menu]="--scene Menu --click MenuCanvas/Rewards/DailyReward/Panel/Card/Close --bench-skip 3 --bench 5"
        [tunnel]="--demo 2:1 --bench-skip 20 --bench 10"
        [station]="--demo 1:0 --bench-skip 29 --bench 5"
        [outdoor]="--demo 1:1 --bench-skip 6 --bench 8"
    )
    # RUNS runs of scene $1 at render scale $2 ("1": full resolution, "auto": it follows the frame
    # time), the rest of the arguments going in front of the game; their JSON lines in $tmp/window.
    window() {
        local scene=$1 scale=$2
        shift 2
        for _ in $(seq "$RUNS"); do
            rm -rf "$tmp/data"
            mkdir -p "$tmp/data"
            # shellcheck disable=SC2086
            run_window "$@" "$BUILD/metro" --data-dir "$tmp/data" --seed 1 --size 1280x720 --mute ${scenes[$scene]} \
                --render-scale "$scale"
        done >"$tmp/window"
    }
    # The median of one figure of those runs, with that many decimals.
    figure() { field "$1" <"$tmp/window" | median | awk '{printf "%.'"$2"'f", $1}'; }
    field() { sed -E "s/.*\"$1\":([0-9.]+).*/\1/"; }
    # A first start: a fresh data folder, so the menu opens with the daily reward and its fanfare;
    # OpenAL Soft's null output stands in for a sound card, so the sounds are made as they would be.
    first_frame() {
        for _ in $(seq "$RUNS"); do
            rm -rf "$tmp/fresh"
            run_window env ALSOFT_DRIVERS=null "$BUILD/metro" --data-dir "$tmp/fresh" --size 1280x720 --mute \
                "$@" --bench 0.02 --bench-skip 0 | field first_frame_ms
        done | median | awk '{printf "%.0f", $1}'
    }
    echo "| \`metro\` start to first frame shown: menu (first start) / tunnel demo | $(first_frame) / $(first_frame --demo 2:1) ms | < 300 ms |"
    p95s=()
    for scene in menu station outdoor tunnel; do
        window "$scene" 1 env
        p95s+=("$(figure p95 1)")
    done
    echo "| window 1280×720, all cores, full resolution: p95 frame, menu / station / outdoor / tunnel | ${p95s[0]} / ${p95s[1]} / ${p95s[2]} / ${p95s[3]} ms | < 16.7 ms in every scene |"
    echo "| window 1280×720, tunnel, all cores, full resolution: fps, p95 frame | $(figure fps 1) fps, $(figure p95 1) ms | ≥ 60 fps, p95 < 16.7 ms |"
    peak=$(figure peak_rss_mb 0)
    window tunnel auto env
    echo "| window 1280×720, tunnel, all cores, render scale following the frame time: fps, p95 frame (mean scale) | $(figure fps 1) fps, $(figure p95 1) ms ($(figure render_scale 2)) | ≥ 60 fps, p95 < 16.7 ms |"
    window tunnel 1 env LP_NUM_THREADS=2 taskset -c 0,1
    echo "| window 1280×720, tunnel, 2 cores, full resolution: fps, p95 frame | $(figure fps 1) fps, $(figure p95 1) ms | ≥ 60 fps, p95 < 16.7 ms |"
    window tunnel auto env LP_NUM_THREADS=2 taskset -c 0,1
    echo "| window 1280×720, tunnel, 2 cores, render scale following the frame time: fps, p95 frame (mean scale) | $(figure fps 1) fps, $(figure p95 1) ms ($(figure render_scale 2)) | ≥ 60 fps, p95 < 16.7 ms |"
    echo "| peak RSS of the window in a tunnel | $peak MiB | < 150 MiB |"
fi
