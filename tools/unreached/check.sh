#!/usr/bin/env bash
# Links the programs in a build of their own with every function in a
# section of its own, unused sections dropped and a link map each, then has
# without_entry.py check (--check) or write (--write) docs/without-entry.md.
# The maps name each file's object: no unity batches, and no runtime library
# linked in among them.
#   check.sh SOURCE BUILD --check|--write [GENERATOR [LAUNCHER]]
set -euo pipefail
src="$1" build="$2" what="$3" generator="${4:-}" launcher="${5:-}"
args=(-S "$src" -B "$build" -DCMAKE_BUILD_TYPE=None -DJC_BUILD_TESTS=OFF -DJC_BUILD_BENCH=OFF
      -DJC_SANITIZE=OFF -DJC_FUZZ=OFF -DJC_WERROR=OFF -DJC_LINK_MAPS=ON
      -DJC_UNITY_BATCH=0 -DJC_STATIC_RUNTIME=OFF
      "-DCMAKE_CXX_FLAGS=-O0 -ffunction-sections -fdata-sections"
      "-DCMAKE_C_FLAGS=-O0 -ffunction-sections -fdata-sections"
      "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--gc-sections")
# A folder configured before keeps its generator.
[ -n "$generator" ] && [ ! -f "$build/CMakeCache.txt" ] && args+=(-G "$generator")
[ -n "$launcher" ] && args+=("-DCMAKE_CXX_COMPILER_LAUNCHER=$launcher" "-DCMAKE_C_COMPILER_LAUNCHER=$launcher")
cmake "${args[@]}" >/dev/null
jobs="$(nproc)"
[ "$jobs" -gt 4 ] && jobs=4
cmake --build "$build" -j"$jobs" --target jointcalc grview oliview >"$build.log" 2>&1 || { tail -40 "$build.log"; exit 1; }
exec python3 "$src/tools/unreached/without_entry.py" "$build" "$what" "$src/docs/without-entry.md"
