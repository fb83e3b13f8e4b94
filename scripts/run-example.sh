#!/usr/bin/env bash
# Installs what is missing, builds the programs, runs the batch refresh of the
# shipped example position in a copy under the build folder, and renders its
# printout as a page.
set -euo pipefail
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
# Only what the main job needs: the programs and the data files. With the
# flags of the test command (warnings as errors, the same build type), so that
# scripts/test.sh later builds only the tests on top of these objects.
JC_WERROR="${JC_WERROR:-ON}" BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  "$ROOT/scripts/build.sh" jointcalc oliview jc_data profil_data printout_pictures
source "$ROOT/scripts/env.sh"
WORK="$BUILD_DIR/example"
mkdir -p "$WORK"
cp "$ROOT"/examples/B001_01.* "$WORK"/
cd "$WORK"
# Exit code 1 is the batch refresh done with its printout written; 7 the
# printout written for a position that could not be designed (it says why);
# every other code is a failure.
status=0
"$BUILD_DIR/jointcalc" B001 0 1 1 -refresh || status=$?
if [ "$status" -ne 1 ] && [ "$status" -ne 7 ]; then
  echo "run-example: jointcalc ended with $status instead of 1" >&2
  exit 1
fi
if [ "$status" -eq 7 ]; then
  echo "run-example: the position could not be designed (status 7); the printout says why" >&2
fi
"$BUILD_DIR/oliview" B001_01.OLI -o B001_01.html
echo "run-example: printout $WORK/B001_01.OLI, page $WORK/B001_01.html"
# The page is there either way; the status still tells that no design came.
if [ "$status" -eq 7 ]; then exit 7; fi
