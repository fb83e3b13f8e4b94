# Environment values the programs read, with the defaults of this repository.
# Sourced by the scripts (run-example.sh, test.sh); values already set are
# kept, except a TEMP that is no writable folder. Needs no HOME.
_JC_ROOT="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
_JC_BUILD="${BUILD_DIR:-$_JC_ROOT/build}"
export EXEC="${EXEC:-$_JC_BUILD}"
export DATA="${DATA:-$_JC_BUILD/data}"
if [ -z "${DRAM:-}" ]; then
  if [ -n "${XDG_DATA_HOME:-}" ]; then DRAM="$XDG_DATA_HOME/jointcalc"
  elif [ -n "${HOME:-}" ]; then DRAM="$HOME/.local/share/jointcalc"
  else DRAM="$_JC_BUILD/user-data"
  fi
fi
export DRAM
if [ -n "${TEMP:-}" ] && { [ ! -d "$TEMP" ] || [ ! -w "$TEMP" ]; }; then
  echo "env.sh: TEMP=$TEMP is no writable folder; ${TMPDIR:-/tmp} is used" >&2
  TEMP=""
fi
export TEMP="${TEMP:-${TMPDIR:-/tmp}}"
export JOINTCALC_APP="${JOINTCALC_APP:-153}"
mkdir -p "$DRAM"
unset _JC_ROOT _JC_BUILD
