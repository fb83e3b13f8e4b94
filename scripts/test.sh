#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/build.sh"
export JOINTCALC_PLATFORM_LOG=0
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" "$@"
