#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test
# (the layers check among them): through CTest, one process per test, and
# then each test program whole and shuffled, as a developer runs it.
#
#   scripts/test.sh [--sanitize] [CTest arguments]
#
# --sanitize (CI) then builds a second tree with the address, undefined-
# behaviour and float-cast-overflow sanitizers ($SANITIZE_DIR), runs the
# position reader's fuzz smoke run and then the same tests there again: all
# of them but the Xvfb window tests, which run once, in the plain pass, and
# are counted as such (tools/testplan/passes.py). The last line sums the
# passes; the run fails when the sanitizer pass ran fewer tests than the
# plain pass. The whole run, from the install on, must end within
# $JC_TEST_BUDGET seconds (default 4800: 80 of the 90 minutes CI allows, the
# rest for the clone and the machine's start; 0 for no limit): a phase that is still running then is stopped and the run
# fails, saying so in its last line.
# A build folder made by scripts/run-example.sh (the same flags) is built on,
# not built again. The wall time of each phase is printed at the end.
set -euo pipefail
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
SANITIZE_DIR="${SANITIZE_DIR:-$BUILD_DIR-sanitize}"
JC_TEST_BUDGET="${JC_TEST_BUDGET:-4800}"
export BUILD_DIR

sanitize=0
if [ "${1:-}" = "--sanitize" ]; then
  sanitize=1
  shift
fi
jobs="${JOBS:-$(nproc)}"

phases=()
summaries=()
declare -A took
started=$SECONDS
phase_start=$SECONDS
# cpu: the CPU seconds (user and system) of the finished child processes so
# far ("times" only knows them in this shell, not in a command substitution).
cpu=0
cpu_so_far() {
  times >"$run_dir/times"
  cpu="$(tail -1 "$run_dir/times" | awk '{ n = 0; for (i = 1; i <= 2; i++) { split($i, t, "m"); n += t[1] * 60 + t[2] }
                                           printf "%d", n }')"
}
cpu_start=0
phase_done() {  # name
  took[$1]=$((SECONDS - phase_start))
  cpu_so_far
  phases+=("$(printf '%-18s %5d s wall %6d s CPU' "$1" "${took[$1]}" $((cpu - cpu_start)))")
  echo "test.sh: $1 took ${took[$1]} s wall, $((cpu - cpu_start)) s CPU"
  phase_start=$SECONDS cpu_start=$cpu
}
# What stopped the sanitizer pass short, for the closing line.
short_note=""
whole_passed=""
whole_failed=0
# The phases, the CTest summaries again and, last, the line that sums the
# passes; a run whose line shows a shortfall fails whatever came before.
# shellcheck disable=SC2317  # called by the trap
finish() {
  local rc=$?
  echo
  echo "test.sh: wall time per phase ($jobs cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
  for p in "${phases[@]}"; do echo "  $p"; done
  cpu_so_far
  echo "  $(printf '%-18s %5d s wall %6d s CPU' total $((SECONDS - started)) "$cpu")"
  for s in "${summaries[@]}"; do echo "$s"; done
  local args=(line --plain "$run_dir/ctest-plain.xml" --tests "$run_dir/tests.json" --whole-failed "$whole_failed")
  [ -n "$whole_passed" ] && args+=(--whole "$whole_passed")
  [ "$sanitize" -eq 1 ] && args+=(--sanitizers "$run_dir/ctest-sanitizers.xml" --note "$short_note")
  local closing=0
  python3 "$ROOT/tools/testplan/passes.py" "${args[@]}" || closing=1
  rm -rf "$run_dir"
  if [ "$rc" -eq 0 ] && [ "$closing" -ne 0 ]; then exit 1; fi
  exit "$rc"
}

# Runs a command within what is left of the budget; 124 when the budget ran
# out before or during it (timeout ends the command's whole process group).
in_budget() {
  if [ "$JC_TEST_BUDGET" -eq 0 ]; then "$@"; return; fi
  local left=$((JC_TEST_BUDGET - (SECONDS - started)))
  if [ "$left" -le 0 ]; then return 124; fi
  timeout -k 15 "$left" "$@"
}
# $1 what was running: the note of the closing line when the budget ran out.
over_budget() {
  short_note="the budget of $JC_TEST_BUDGET s (JC_TEST_BUDGET) was spent in the $1"
  echo "test.sh: $short_note" >&2
}

# The tests run in an environment of their own: env.sh's values, a fresh
# temporary folder (TEMP, TMPDIR and GoogleTest's folder) and user data
# folder, removed at the end, and none of the caller's program settings.
run_dir="$(mktemp -d "${TMPDIR:-/tmp}/jc-test.XXXXXX" 2>/dev/null || mktemp -d /tmp/jc-test.XXXXXX)"
# Passable for every user, as /tmp is: a test may drop root in a child to try
# a folder it may not write in. The test folders inside are private.
chmod 711 "$run_dir"
trap finish EXIT
for v in $(compgen -e | grep -E '^JOINTCALC_(SETTING_|SCREEN$|PRIVATE_DATA$|APP$)' || true); do unset "$v"; done
unset EXEC DATA
export TEMP="$run_dir" TMPDIR="$run_dir" DRAM="$run_dir/user-data"
# Every printout dated the same moment, as CTest dates it for each test: the
# whole-program runs compare printouts written a minute apart too.
export SOURCE_DATE_EPOCH=1800000000
# shellcheck source=scripts/env.sh
source "$ROOT/scripts/env.sh"
export JOINTCALC_PLATFORM_LOG=0 JOINTCALC_DISPLAY=headless
unset JOINTCALC_SCREENSHOTS

"$ROOT/scripts/install-deps.sh"
phase_done install

# $1 build folder, the rest cmake arguments.
configure() {
  local dir="$1"
  shift
  cmake -S "$ROOT" -B "$dir" -DJC_WERROR=ON "$@" ${CMAKE_ARGS:-} >/dev/null
}

# The CTest run of a build folder; its summary line is kept for the end. A run
# that finds no test fails: it would pass without checking anything. The
# sanitizer pass runs within the budget (bounded).
bounded=()
# $1 build folder, $2 name, the rest CTest arguments.
run_ctest() {
  local dir="$1" name="$2"
  shift 2
  local log="$run_dir/ctest-$name.log"
  local status=0
  (cd "$dir" && "${bounded[@]}" ctest --output-on-failure --no-tests=error -j"$jobs" --output-junit "$run_dir/ctest-$name.xml" "$@") 2>&1 |
    tee "$log" || status=$?
  local line
  line="$(grep -E '^[0-9]+% tests passed' "$log" | tail -1 || true)"
  summaries+=("$name: ${line:-no CTest summary}")
  return "$status"
}

# Each test program of a build folder once whole and once shuffled; a plain
# count at the end. The programs of one order run side by side, as many as
# there are cores; a program never runs beside itself, as under CTest.
# $1 build folder, then the folders to keep (all if none).
run_whole_programs() {
  local dir="$1"
  shift
  local programs
  programs="$(cd "$dir" && ctest --show-only=json-v1 | python3 -c '
import json, os, sys
seen = []
for t in json.load(sys.stdin).get("tests", []):
    cmd = t.get("command") or []
    if cmd and os.path.basename(cmd[0]).startswith("tests_") and cmd[0] not in seen:
        seen.append(cmd[0])
print("\n".join(seen))')"
  local passed=0 failed=0 order program name
  for order in whole shuffled; do
    local runs=()
    for program in $programs; do
      name="$(basename "$program")"
      if [ $# -gt 0 ] && [[ " $* " != *" ${name#tests_} "* ]]; then continue; fi
      # The tests in a real window under Xvfb (WindowTest and the suites
      # named ...Window) ran under CTest, one at a time; beside seven busy
      # test programs their X server misses its timing.
      local log="$run_dir/$name-$order.log" args=(--gtest_filter=-WindowTest.*:*Window.*)
      [ "$order" = shuffled ] && args+=(--gtest_shuffle --gtest_random_seed=$((RANDOM % 9999 + 1)))
      echo "${args[*]}" >"$log.args"
      (cd "$dir" && if "$program" --gtest_brief=1 "${args[@]}" >"$log" 2>&1; then echo 0; else echo $?; fi >"$log.rc") &
      runs+=("$name")
      while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    done
    wait
    for name in "${runs[@]}"; do
      local log="$run_dir/$name-$order.log"
      if [ "$(cat "$log.rc" 2>/dev/null)" = 0 ]; then
        passed=$((passed + 1))
      else
        failed=$((failed + 1))
        echo "test.sh: $name run $order $(cat "$log.args") failed:"
        tail -40 "$log"
      fi
    done
  done
  echo "whole programs: $passed passed, $failed failed"
  summaries+=("whole programs ($dir): $passed passed, $failed failed")
  whole_passed=$passed whole_failed=$failed
  [ "$failed" -eq 0 ]
}

configure "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
phase_done configure
cmake --build "$BUILD_DIR" -j"$jobs"
phase_done build

status=0
(cd "$BUILD_DIR" && ctest --show-only=json-v1 "$@") >"$run_dir/tests.json"
run_ctest "$BUILD_DIR" plain "$@" || status=1
run_whole_programs "$BUILD_DIR" || status=1
phase_done tests
# The interactive program once without a window and without input: it ends
# without saving (0) and leaves its copy of the example as it was.
interactive_copy="$BUILD_DIR/interactive"
before="$( [ -d "$interactive_copy" ] && (cd "$interactive_copy" && sha256sum B001_01.* 2>/dev/null) || true)"
interactive_status=0
JOINTCALC_DISPLAY=headless JOINTCALC_PLATFORM_LOG=0 "$ROOT/scripts/run-interactive.sh" </dev/null >/dev/null || interactive_status=$?
after="$(cd "$interactive_copy" && sha256sum B001_01.*)"
if [ "$interactive_status" -ne 0 ] || { [ -n "$before" ] && [ "$before" != "$after" ]; }; then
  echo "test.sh: scripts/run-interactive.sh headless ended with $interactive_status or changed its copy" >&2
  status=1
fi
phase_done "interactive start"
[ "$sanitize" -eq 1 ] || exit "$status"

# The sanitizer pass: the whole tree (the test programs' own sources at
# JC_TEST_CODE_FLAGS, -O0), the fuzz run, then every test but the window tests.
# -O1 without debug information: the sanitizers need no more, and it builds fastest.
# The check of docs/without-entry.md links its programs once, in the plain
# tree's folder (a build of its own, no sanitizers).
configure "$SANITIZE_DIR" -DJC_SANITIZE=ON -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS=-O1 -DCMAKE_CXX_FLAGS=-O1 \
  -DJC_BUILD_BENCH=OFF -DJC_WITHOUT_ENTRY_DIR="$BUILD_DIR/without-entry"
build_status=0
in_budget cmake --build "$SANITIZE_DIR" -j"$jobs" || build_status=$?
phase_done "sanitizer build"
if [ "$build_status" -eq 124 ]; then over_budget "sanitizer build"; exit 1; fi
[ "$build_status" -eq 0 ] || exit 1

# --- Fuzz smoke run ---------------------------------------------------------
# The libFuzzer drivers of the file readers (tools/fuzz), built with clang
# from a copy of the sources in code page 850 in a folder of its own, each fed
# files the program writes for JC_FUZZ_SECONDS (default 10): the position
# reader and the viewer's hand-over the shipped example, the force answer,
# the load-table import and the section exchange their seeds. Any crash,
# leak or sanitizer finding fails the run.
FUZZ_DIR="${FUZZ_DIR:-$BUILD_DIR-fuzz}"
fuzz_log="$run_dir/fuzz.log"
fuzzers=(jointread:examples/*.INP handover:examples/*.INP kfwahl:tools/fuzz/seeds/Kfwahl*.res
         loadtable:tools/fuzz/seeds/loads.txt xexchange:tools/fuzz/seeds/xexchange.txt)
fuzz_targets=()
for f in "${fuzzers[@]}"; do fuzz_targets+=(--target "${f%%:*}_fuzz"); done
# $1 the driver's name, $2 the pattern of its seeds under the repository.
fuzz_one() {
  local corpus="$run_dir/fuzz-corpus-$1"
  mkdir -p "$corpus"
  # shellcheck disable=SC2086  # the pattern is expanded on purpose
  cp $ROOT/$2 "$corpus/"
  echo "== $1_fuzz"
  TMPDIR="$run_dir" in_budget "$FUZZ_DIR/build/tools/fuzz/$1_fuzz" -max_total_time="${JC_FUZZ_SECONDS:-10}" \
    -artifact_prefix="$run_dir/$1-" "$corpus"
}
fuzz_status=0
fuzz_done=()
# shellcheck disable=SC2086  # CMAKE_ARGS holds several words
{ in_budget python3 "$ROOT/tools/fuzz/cp850_tree.py" "$ROOT" "$FUZZ_DIR/source" &&
  in_budget env CC=clang CXX=clang++ cmake -S "$FUZZ_DIR/source" -B "$FUZZ_DIR/build" -DJC_FUZZ=ON \
    -DJC_BUILD_TESTS=OFF -DJC_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=None -DCMAKE_C_FLAGS=-O1 -DCMAKE_CXX_FLAGS=-O1 \
    ${CMAKE_ARGS:-} &&
  in_budget cmake --build "$FUZZ_DIR/build" -j"$jobs" "${fuzz_targets[@]}"; } >"$fuzz_log" 2>&1 || fuzz_status=$?
if [ "$fuzz_status" -eq 0 ]; then
  for f in "${fuzzers[@]}"; do
    fuzz_one "${f%%:*}" "${f#*:}" >>"$fuzz_log" 2>&1 || { fuzz_status=$?; break; }
    fuzz_done+=("${f%%:*} $(grep -E '^Done [0-9]+ runs' "$fuzz_log" | tail -1 | cut -d' ' -f2) runs")
  done
fi
if [ "$fuzz_status" -eq 0 ]; then
  summaries+=("fuzz smoke: $(IFS=,; echo "${fuzz_done[*]}" | sed 's/,/, /g') in ${JC_FUZZ_SECONDS:-10} s each")
else
  status=1
  echo "test.sh: the fuzz smoke run failed:"
  tail -40 "$fuzz_log"
  summaries+=("fuzz smoke: failed")
fi
phase_done "fuzz smoke"
if [ "$fuzz_status" -eq 124 ]; then over_budget "fuzz smoke run"; exit 1; fi
# ----------------------------------------------------------------------------

plain_only="$(python3 "$ROOT/tools/testplan/passes.py" plain-only "$run_dir/tests.json")"
excluded=()
[ -n "$plain_only" ] && excluded=(-E "$plain_only")
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest_status=0
bounded=(in_budget)
run_ctest "$SANITIZE_DIR" sanitizers "${excluded[@]}" "$@" || ctest_status=$?
phase_done "sanitizer tests"
if [ "$ctest_status" -eq 124 ]; then over_budget "sanitizer tests"; exit 1; fi
[ "$ctest_status" -eq 0 ] || status=1
exit "$status"
