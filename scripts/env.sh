# Environment values the programs read, with the defaults of this repository.
# Sourced by the scripts; values already set are kept.
_JC_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export EXEC="${EXEC:-${BUILD_DIR:-$_JC_ROOT/build}}"
export DATA="${DATA:-${BUILD_DIR:-$_JC_ROOT/build}/data}"
export DRAM="${DRAM:-${XDG_DATA_HOME:-$HOME/.local/share}/jointcalc}"
export TEMP="${TEMP:-${TMPDIR:-/tmp}}"
export JOINTCALC_APP="${JOINTCALC_APP:-153}"
mkdir -p "$DRAM"
