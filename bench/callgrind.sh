#!/usr/bin/env bash
# Instruction counts (callgrind's Ir) of what a user pays, which unlike times
# do not change with the load of a shared machine:
#   - a further combination whose forces all differ from the others', per
#     case of bench/probe/combination_probe.cpp: the measured run of FEW and
#     of MANY combinations, the difference per further combination;
#   - the warm one-combination run of the example;
#   - a one-position refresh of the example (the whole jointcalc process) and
#     the floor: a C++ program linked with the same libraries that returns at
#     once (jc_refresh_probe --start), as instructions and as a ratio of the
#     two exec-to-exit times measured side by side in one run;
#   - the detailed printout per 100 kB: the refresh of the bench joint with 11
#     combinations less the one with 1, per 100 kB of printout.
# Installs valgrind when it is missing; builds the probes into BUILD_DIR
# (default build/) unless JC_BENCH_NO_BUILD=1.
#   bench/callgrind.sh [--few N] [--many N]
set -euo pipefail
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
few=20
many=220
while [ $# -gt 0 ]; do
  case "$1" in
    --few) few="$2"; shift 2 ;;
    --many) many="$2"; shift 2 ;;
    *) echo "usage: bench/callgrind.sh [--few N] [--many N]" >&2; exit 2 ;;
  esac
done

if ! command -v valgrind >/dev/null 2>&1; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends valgrind
fi
if [ "${JC_BENCH_NO_BUILD:-0}" != 1 ]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" >/dev/null
  cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target jc_combination_probe jc_refresh_probe jointcalc examplegen \
    jc_data profil_data >/dev/null
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/jc-callgrind.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/dram"
export DATA="$BUILD_DIR/data" EXEC="$BUILD_DIR" DRAM="$work/dram" TEMP="$work" JOINTCALC_PLATFORM_LOG=0 \
  JOINTCALC_APP=153 JOINTCALC_DISPLAY=headless
gen="$BUILD_DIR/tools/examplegen/examplegen"

# The instructions callgrind collected for a command run in folder $1.
# $2: the function to count alone, or "" for the whole process.
ir() {
  local folder="$1" toggle="$2"
  shift 2
  local log="$work/callgrind.log"
  local args=(--tool=callgrind --callgrind-out-file=/dev/null)
  [ -n "$toggle" ] && args+=(--toggle-collect="$toggle")
  (cd "$folder" && valgrind "${args[@]}" "$@" >/dev/null 2>"$log") || true
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log" | tail -1
}

mkdir -p "$work/example" "$work/bench1" "$work/bench11"
"$gen" "$work/example" >/dev/null
"$gen" --combinations 1 "$work/bench1" >/dev/null
"$gen" --combinations 11 "$work/bench11" >/dev/null
cp -r "$work/bench1" "$work/bench"

echo "bench/callgrind.sh: instructions (callgrind Ir); further combinations: $few against $many"
printf '%-38s %14s\n' "measure" "instructions"
probe="$BUILD_DIR/bench/jc_combination_probe"
for c in example example_bending example_mnv bench bench_mnv; do
  folder="$work/example" key=B001
  case "$c" in bench*) folder="$work/bench" key=B100 ;; esac
  a="$(ir "$folder" 'Probe_Measured_Run*' "$probe" "$c" "$few" "$key")"
  b="$(ir "$folder" 'Probe_Measured_Run*' "$probe" "$c" "$many" "$key")"
  if [ -z "$a" ] || [ -z "$b" ]; then echo "callgrind.sh: the probe failed on $c" >&2; exit 1; fi
  printf '%-38s %14d\n' "further combination, $c" $(((b - a) / (many - few)))
done
printf '%-38s %14d\n' "warm one-combination run, example" \
  "$(ir "$work/example" 'Probe_Measured_Run*' "$probe" example 1 B001)"

refresh=("$BUILD_DIR/jointcalc" B001 0 1 1 -refresh)
r="$(ir "$work/example" "" "${refresh[@]}")"
floor="$(ir "$work/example" "" "$BUILD_DIR/bench/jc_refresh_probe" --start)"
printf '%-38s %14d\n' "one-position refresh, example" "$r"
printf '%-38s %14d\n' "floor: C++ program, same libraries" "$floor"

d1="$(ir "$work/bench1" "" "$BUILD_DIR/jointcalc" B100 0 1 1 -refresh)"
d11="$(ir "$work/bench11" "" "$BUILD_DIR/jointcalc" B100 0 1 1 -refresh)"
kb="$(python3 -c "import os,sys; print((os.path.getsize(sys.argv[2]) - os.path.getsize(sys.argv[1])) / 1024)" \
  "$work/bench1/B100_01.OLI" "$work/bench11/B100_01.OLI")"
printf '%-38s %14.0f\n' "detailed printout, per 100 kB" "$(python3 -c "print(($d11 - $d1) * 100 / $kb)")"

# Exec to exit side by side, alternating, 15 rounds: the median ratio. Where
# a memory file system is at hand the refresh runs there too, in the same
# rounds: the difference is what the safe writes (a new name, then rename;
# the lock's fsync) cost on the disk's file system.
shm=""
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  shm="$(mktemp -d /dev/shm/jc-callgrind.XXXXXX)"
  trap 'rm -rf "$work" "$shm"' EXIT
  "$gen" "$shm" >/dev/null
fi
python3 - "$work/example" "$shm" "$BUILD_DIR/bench/jc_refresh_probe" "${refresh[@]}" <<'PY'
import statistics, subprocess, sys, time
folder, shm, floor, refresh = sys.argv[1], sys.argv[2], [sys.argv[3], "--start"], sys.argv[4:]
def run(cmd, where):
    t = time.perf_counter()
    subprocess.run(cmd, cwd=where, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - t
rounds = [(run(refresh, folder), run(floor, folder), run(refresh, shm) if shm else 0.0) for _ in range(15)]
r, f, m = (statistics.median(p[k] for p in rounds) for k in range(3))
print(f"refresh / floor, exec to exit     {r / f:14.2f}   ({r * 1e3:.1f} ms / {f * 1e3:.1f} ms, medians of 15)")
if shm:
    print(f"  the same, position in memory    {m / f:14.2f}   ({m * 1e3:.1f} ms / {f * 1e3:.1f} ms)")
PY
