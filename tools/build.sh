#!/usr/bin/env bash
# Configures and builds one preset (default "normal"). Used by play.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-normal}"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
