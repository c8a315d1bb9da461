#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Pass "sanitize" for the sanitizer build.
# The progress shows on one line; compiler errors and failed tests are printed in full.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-normal}"
tty=0; [ -t 1 ] && tty=1
cd "$root"

echo "Checking the Debian packages"
tools/setup.sh
echo "Building everything (build/$preset)"
tools/build.sh "$preset" 2>&1 | awk -v tty="$tty" -f tools/progress.awk
echo "Running the tests"
ctest --preset "$preset" 2>&1 | awk -v tty="$tty" -f tools/progress.awk
