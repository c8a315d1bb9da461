#!/usr/bin/env bash
# Installs what is missing, builds the game alone, and starts it. Extra arguments go to sixdoors.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tty=0; [ -t 1 ] && tty=1

echo "Checking the Debian packages"
"$root/tools/setup.sh"
echo "Building the game (build/normal)"
"$root/tools/build.sh" normal sixdoors 2>&1 | awk -v tty="$tty" -f "$root/tools/progress.awk"
echo "Starting the game: sixdoors $*"
exec "$root/build/normal/app/sixdoors" "$@"
