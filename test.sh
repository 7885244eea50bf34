#!/usr/bin/env bash
# Installs what is missing, then runs each stage below in turn; the first failure stops the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
metro_install_deps
# A test whose process hangs (once seen: the game child of a screenshot test stuck at start, not
# reproduced in many reruns, nor in 900 starts of bench/start_stop.sh, nor by bench/tsan.sh; see
# README, Test) gets one more try instead of ending the whole run; a second hang fails.
retry_hang=(--repeat after-timeout:2)

# Desktop: the Release build and every test, render tests included.
metro_build
ctest --preset release -j "$(nproc)" --timeout 600 "${retry_hang[@]}"

# Sanitizers: the whole suite again, render tests included, built with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer.
metro_build_sanitized
ctest --preset asan -j "$(nproc)" --timeout 900 --label-exclude fuzz "${retry_hang[@]}"

# Fuzzing: each fuzz target replays its kept crashes and seeds, then searches for METRO_FUZZ_SECONDS.
ctest --preset asan -j "$(nproc)" --label-regex fuzz

# Browser: the whole game built for the web (web.sh), then its page played in headless Chromium.
./web.sh --no-serve
tests/browser/run.sh
