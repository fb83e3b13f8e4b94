#!/usr/bin/env bash
# Installs what is missing, builds, and runs the batch refresh of the shipped
# example position.
set -euo pipefail
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
"$ROOT/scripts/build.sh"
source "$ROOT/scripts/env.sh"
# The start-up of a position comes with the main program; until then the
# program shows its usage text.
"$BUILD_DIR/jointcalc" --help
