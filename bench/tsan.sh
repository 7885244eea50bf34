#!/usr/bin/env bash
# ThreadSanitizer over the code that runs on more than one thread: the engine's and the services'
# tests (sound preparation, downloads, network time, the main-thread queue) and the render tests,
# whose game children bake letters and prepare sounds beside the window's start. Builds build/tsan
# (preset "tsan", clang) with only those programs; races inside the system's own libraries (OpenAL,
# PulseAudio, Mesa, SDL, X) are suppressed by tests/sanitize/tsan.supp. Any report fails its test.
#
#   bench/tsan.sh [CTEST_ARGS...]      # e.g. -R Sntp
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target platform_tests services_tests render_unit_tests \
    render_audio_tests render_screenshot_tests metro
ctest --preset tsan -j "$jobs" --timeout 900 --label-regex 'threads|render' "$@"
