#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Pass "sanitize" for the sanitizer build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-normal}"
"$root/tools/setup.sh"
"$root/tools/build.sh" "$preset"
cd "$root"
ctest --preset "$preset"
