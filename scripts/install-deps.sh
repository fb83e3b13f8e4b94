#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the printout renderer and
# the window (SDL2, libpng, Xlib for its error answer; Xvfb and xdotool for its
# test) need.
# Does nothing when everything is present; fails loudly when a package cannot be installed.
set -euo pipefail

PACKAGES=(
  build-essential cmake python3
  libgtest-dev libgmock-dev libbenchmark-dev
  liblpsolve55-dev libsuitesparse-dev libcminpack-dev
  chromium poppler-utils
  libsdl2-dev libpng-dev libx11-dev
  xvfb xdotool
  # The fuzz driver of the position reader: clang with libFuzzer.
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "install-deps: missing packages (${missing[*]}) and not root, no sudo" >&2
    exit 1
  fi
fi

echo "install-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "install-deps: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi

for p in "${missing[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    echo "install-deps: package $p is still missing" >&2
    exit 1
  fi
done
