#!/usr/bin/env bash
# Configures and builds one preset (default "normal"): every target, or the ones named after
# the preset. Used by play.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-normal}"
targets=("${@:2}")
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" ${targets[@]+--target "${targets[@]}"}
