#!/usr/bin/env bash
# Installs what is missing, builds the programs, copies the shipped example
# into build/interactive/ (once: a copy that is there keeps the user's edits)
# and opens it in the interactive program, in a window.
# Exit code of jointcalc: 1 the data were saved, 0 not saved, 4 refused
# (also: no display to open a window on).
set -euo pipefail
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
# Without a display there is no window; JOINTCALC_DISPLAY=headless runs the
# program without one on purpose (its empty input ends it without saving).
if [ "${JOINTCALC_DISPLAY:-}" != headless ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-interactive: no display (DISPLAY is not set); the interactive program needs a window" >&2
  exit 4
fi
# The same flags as scripts/run-example.sh and scripts/test.sh, so that the
# builds share their objects.
JC_WERROR="${JC_WERROR:-ON}" BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  "$ROOT/scripts/build.sh" jointcalc grview oliview jc_data profil_data picture_data printout_pictures
source "$ROOT/scripts/env.sh"
WORK="$BUILD_DIR/interactive"
mkdir -p "$WORK"
for f in "$ROOT"/examples/B001_01.*; do
  [ -e "$WORK/$(basename "$f")" ] || cp "$f" "$WORK/"
done
cd "$WORK"
if [ "${JOINTCALC_DISPLAY:-}" != headless ]; then export JOINTCALC_DISPLAY=sdl; fi
status=0
"$BUILD_DIR/jointcalc" B001 0 1 1 || status=$?
case "$status" in
  1) echo "run-interactive: saved; the position is in $WORK" ;;
  0) echo "run-interactive: ended without saving" ;;
  *) echo "run-interactive: jointcalc ended with $status" >&2 ;;
esac
exit "$status"
