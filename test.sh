#!/usr/bin/env bash
# Installs what is missing, builds everything (Release) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
metro_install_deps
metro_build
ctest --preset release -j "$(nproc)" --timeout 600
