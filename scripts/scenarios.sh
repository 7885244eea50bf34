#!/usr/bin/env bash
# The scenario corpus that guards "same content, seed and inputs, same output": every mission of
# every line with the bot as it stands and again stopping everywhere, free rides in five variants on
# every line, a menu visit into a run and back, and a ride on foot.
#
#   scripts/scenarios.sh write DIR               writes the corpus' scenario files into DIR
#   scripts/scenarios.sh run METRO_SIM DIR OUT   runs each DIR/*.json, its stdout, stderr and exit
#                                                status into OUT/NAME.{out,err,rc} (in parallel)
#   scripts/scenarios.sh batch METRO_SIM DIR     runs DIR/*.json once a process and once as one
#                                                `--batch -j 4`; fails unless stdout, stderr and the
#                                                exit status are the same both ways
# A change that must keep the output compares two OUT folders with `diff -r`.
set -euo pipefail

write_corpus() {
  local dir=$1 line mission
  mkdir -p "$dir"
  for line in 1 2 3 4 5; do
    local missions=15
    [ "$line" = 5 ] && missions=10
    for ((mission = 1; mission <= missions; mission++)); do
      echo "{\"line\": $line, \"mission\": $mission}" > "$dir/mission-$line-$mission.json"
      echo "{\"line\": $line, \"mission\": $mission, \"bot\": {\"stop_at\": \"all\", \"dwell\": 4}}" \
        > "$dir/mission-$line-$mission-all.json"
    done
    echo "{\"line\": $line, \"mission\": 0}" > "$dir/free-$line.json"
    echo "{\"line\": $line, \"mission\": 0, \"bot\": {\"stop_at\": \"all\", \"dwell\": 2}}" > "$dir/free-$line-all.json"
    echo "{\"line\": $line, \"mission\": 0, \"bot\": {\"stop_at\": \"none\"}, \"stop_after\": 400}" > "$dir/free-$line-none.json"
    echo "{\"line\": $line, \"mission\": 0, \"bot\": {\"max_kmh\": 60, \"stop_offset\": 3}, \"ads\": \"watch\", \"seed\": 7}" \
      > "$dir/free-$line-slow.json"
    echo "{\"line\": $line, \"mission\": 0, \"train\": 1, \"prefs\": {\"gold\": 5000, \"Train1\": \"2,1,1,True\"}, \"ads\": \"close\"}" \
      > "$dir/free-$line-train1.json"
  done
  cat > "$dir/menu-into-a-run.json" <<'JSON'
{"scene": "Menu", "script": [
  {"t": 0.05, "click": "MenuCanvas/Rewards/DailyReward/Panel/Card/Close"},
  {"t": 0.1, "click": "MenuCanvas/Start/Play"},
  {"t": 0.2, "click": "MenuCanvas/Line/Pages/Page0/Line1/Missions"},
  {"t": 0.3, "click": "MenuCanvas/Level/Missions/Mission1"},
  {"t": 0.4, "click": "MenuCanvas/Upgrades/Go"},
  {"t": 1, "click": "GameCanvas/WinScreen/Menu", "wait": 600}]}
JSON
  cat > "$dir/on-foot-ride.json" <<'JSON'
{"line": 1, "mission": 0, "prefs": {"gold": 500}, "driver": "script", "stop_after": 175, "script": [
  {"t": 3, "action": "throttle", "value": 1},
  {"t": 20, "action": "throttle", "value": 0}, {"t": 20, "action": "brake", "value": 1},
  {"t": 33, "action": "brake", "value": 0},
  {"t": 34, "action": "doors"},
  {"t": 35, "action": "get_out"},
  {"t": 36, "action": "walk", "value": [0, 1], "for": 6.4},
  {"t": 43, "action": "look", "value": [90, 0]},
  {"t": 44, "action": "board_carriage"},
  {"t": 45, "action": "passenger_mode"},
  {"t": 110, "action": "leave_carriage"},
  {"t": 111, "action": "walk", "value": [0, 1], "for": 30},
  {"t": 142, "action": "get_in"},
  {"t": 144, "action": "throttle", "value": 1}]}
JSON
}

run_corpus() {
  local sim dir out
  sim=$(readlink -f "$1"); dir=$2; out=$3
  mkdir -p "$out"
  export sim out
  # shellcheck disable=SC2016
  find "$dir" -name '*.json' -print0 | xargs -0 -P "$(nproc)" -I{} bash -c '
    name=$(basename "{}" .json)
    rc=0; "$sim" --scenario "{}" > "$out/$name.out" 2> "$out/$name.err" || rc=$?
    echo "$rc" > "$out/$name.rc"'
}

# The batch prints each run's stdout and stderr in the order given, so it must equal the separate
# runs' outputs put together in that order, and exit with the worst of their statuses (all 0 here).
compare_batch() {
  local sim dir tmp name worst=0 rc=0
  sim=$(readlink -f "$1"); dir=$2
  tmp=$(mktemp -d); trap 'rm -rf "$tmp"' RETURN
  run_corpus "$sim" "$dir" "$tmp/apart"
  local files=("$dir"/*.json)
  "$sim" --batch "${files[@]}" -j 4 > "$tmp/batch.out" 2> "$tmp/batch.err" || rc=$?
  for file in "${files[@]}"; do
    name=$(basename "$file" .json)
    cat "$tmp/apart/$name.out" >> "$tmp/apart.out"
    cat "$tmp/apart/$name.err" >> "$tmp/apart.err"
    [ "$(cat "$tmp/apart/$name.rc")" = 0 ] || worst=$(cat "$tmp/apart/$name.rc")
  done
  cmp "$tmp/apart.out" "$tmp/batch.out" && cmp "$tmp/apart.err" "$tmp/batch.err" && [ "$rc" = "$worst" ] ||
    { echo "the batch of ${#files[@]} scenarios differs from separate runs (exit $rc, apart $worst)" >&2; return 1; }
  echo "${#files[@]} scenarios: the batch prints what separate runs print"
}

case "${1:-}" in
  write) write_corpus "${2:?DIR}" ;;
  run) run_corpus "${2:?METRO_SIM}" "${3:?DIR}" "${4:?OUT}" ;;
  batch) compare_batch "${2:?METRO_SIM}" "${3:?DIR}" ;;
  *) sed -n '2,12p' "$0" >&2; exit 2 ;;
esac
