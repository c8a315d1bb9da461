#!/usr/bin/env bash
# Builds the fuzz preset (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs each harness of tests/fuzz for SECONDS (default 30), all at once, on a corpus seeded
# from game/. Fails when any harness finds a crash, a hang or a leak; what it found, and
# the input that shows it, is in build/fuzz/findings/.
#
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
harnesses=(scene scenario save terms wav image)
"$root/tools/setup.sh"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${harnesses[@]/%/_fuzz}"

# Seeds: what the game ships, and small enough to mutate quickly.
seeds() {
  case "$1" in
    scene) ls game/scenes/*.json game/prefabs/*.json ;;
    scenario) grep -l '"steps"' -r tests/fixtures --include='*.json' ;;
    save) ls tests/fuzz/seeds/save/* tests/fixtures/save/* ;;
    terms) find game -name '*.csv' ;;
    wav) find game -name '*.wav' -size -64k ;;
    image) find game -name '*.png' -size -64k ;;
  esac
}

findings=build/fuzz/findings
rm -rf "$findings"
mkdir -p "$findings"
pids=()
for name in "${harnesses[@]}"; do
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds "$name" | xargs -r cp -t "$corpus"
  "build/fuzz/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/$name-" "$corpus" >"$findings/$name.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!harnesses[@]}"; do
  name="${harnesses[$i]}"
  if wait "${pids[$i]}"; then
    echo "fuzz $name: no fault in ${seconds}s ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$findings/$name.log" | grep -o '[0-9]*$' || echo '?') runs)"
    rm "$findings/$name.log"
  else
    echo "fuzz $name: FAULT, see $findings/$name.log" >&2
    grep -m1 -A12 'ERROR:\|==ERROR\|deadly signal\|Timeout\|out-of-memory' "$findings/$name.log" >&2 || tail -20 "$findings/$name.log" >&2
    failed=1
  fi
done
exit "$failed"
