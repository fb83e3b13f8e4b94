#!/usr/bin/env bash
# Verification of whole joints: builds, has the example generator write the
# verification positions, runs the batch refresh on each in a copy and prints
# the table of every checked figure (quantity, expected, printed, deviation,
# source of the expected value). Ends non-zero when a figure deviates by more
# than 0.5 % (or the printout's rounding) or is not printed.
set -euo pipefail
# The repository through the script's own path, also when started through a link.
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
# The positions as the example generator lists them, from its own table.
positions() {
  sed -n 's/^ *{"\(V[0-9]*\)", "\([^"]*\)", [0-9]*},.*/  \1  \2/p' "$ROOT/tools/examplegen/examplegen_main.cpp"
}
usage() {
  local list first last
  list="$(positions)"
  first="$(echo "$list" | head -1 | awk '{print $1}')"
  last="$(echo "$list" | tail -1 | awk '{print $1}')"
  cat <<TEXT
usage: scripts/verify.sh [--steps] [--shift F] [--keep] [--printouts DIR]

Checks whole joints against independent hand calculations (EN 1993-1-8):
builds (unless JC_VERIFY_NO_BUILD=1), writes the $(echo "$list" | wc -l) positions $first ... $last,
runs the batch refresh on each and prints every checked figure beside its
hand calculation. Ends with 0 when every figure agrees.

  --steps          print the hand calculations step by step
  --shift F        multiply every expected value by F (shows that the check fails)
  --keep           keep the work folder
  --printouts DIR  check the printouts KEY_01.OLI in DIR instead of running
  -h, --help       this text

The positions (tools/examplegen writes them):
$list

TEXT
  echo "The build folder is BUILD_DIR, now $BUILD_DIR."
}
for arg in "$@"; do
  case "$arg" in
    -h | --help) usage; exit 0 ;;
  esac
done
if [ "${JC_VERIFY_NO_BUILD:-0}" != 1 ]; then
  # Only what the verification runs: the program, the generator, the data.
  "$ROOT/scripts/build.sh" verify_joints
fi
exec "$BUILD_DIR/tests/verification/verify_joints" "$BUILD_DIR" "$@"
