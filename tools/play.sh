#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to sixdoors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" normal
exec "$root/build/normal/app/sixdoors" "$@"
