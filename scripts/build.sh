#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/ (or $BUILD_DIR),
# and prints the wall time of both steps. BUILD_TYPE (default RelWithDebInfo),
# JC_WERROR and CMAKE_ARGS pass on to the configuration.
#   scripts/build.sh [TARGET ...]   (no target: everything)
set -euo pipefail
ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
"$ROOT/scripts/install-deps.sh"
start=$SECONDS
# JC_WERROR=ON (the test command) turns warnings into errors; by default they
# only show. Values not given keep what the build folder has, so that a build
# after the test command does not start again from scratch.
settings=()
[ -n "${BUILD_TYPE:-}" ] && settings+=(-DCMAKE_BUILD_TYPE="$BUILD_TYPE")
[ -n "${JC_WERROR:-}" ] && settings+=(-DJC_WERROR="$JC_WERROR")
# shellcheck disable=SC2086  # CMAKE_ARGS holds several words
cmake -S "$ROOT" -B "$BUILD_DIR" "${settings[@]}" ${CMAKE_ARGS:-} >/dev/null
configured=$SECONDS
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" "${targets[@]}"
echo "build.sh: configure $((configured - start)) s, build $((SECONDS - configured)) s wall time ($BUILD_DIR${*:+: $*})"
