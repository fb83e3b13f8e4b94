#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test
# (the layers check among them).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
JC_WERROR=ON "$ROOT/scripts/build.sh"
export JOINTCALC_PLATFORM_LOG=0
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" "$@"
