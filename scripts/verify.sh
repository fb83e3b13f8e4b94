#!/usr/bin/env bash
# Verification of whole joints: builds, has the example generator write the
# verification positions, runs the batch refresh on each in a copy and prints
# the table of every checked figure (quantity, expected, printed, deviation,
# source of the expected value). Ends non-zero when a figure deviates by more
# than 0.5 % (or the printout's rounding) or is not printed.
#   scripts/verify.sh [--steps] [--shift F] [--keep]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
if [ "${JC_VERIFY_NO_BUILD:-0}" != 1 ]; then
  "$ROOT/scripts/build.sh"
fi
exec "$BUILD_DIR/tests/verification/verify_joints" "$BUILD_DIR" "$@"
