#!/usr/bin/env bash
# Installs what is missing, then runs each stage below in turn; the first failure stops the run.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
metro_install_deps

# Desktop: the Release build and every test, render tests included.
metro_build
ctest --preset release -j "$(nproc)" --timeout 600

# Sanitizers: the whole suite again, render tests included, built with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer.
metro_build_sanitized
ctest --preset asan -j "$(nproc)" --timeout 900 --label-exclude fuzz

# Fuzzing: each fuzz target replays its kept crashes and seeds, then searches for METRO_FUZZ_SECONDS.
ctest --preset asan -j "$(nproc)" --label-regex fuzz

# Browser: the whole game built for the web (web.sh), then its page played in headless Chromium.
./web.sh --no-serve
tests/browser/run.sh
