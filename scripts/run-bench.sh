#!/usr/bin/env bash
# run-bench.sh BUILD_DIR: runs every benchmark executable of a release build,
# then prints one line per aimed figure (scripts/bench-summary.py).
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
reports=$build/bench/reports
mkdir -p "$reports"
rm -f "$reports"/*.json
found=0
for exe in "$build"/bench/bench_*; do
  [ -x "$exe" ] || continue
  found=1
  echo "== $(basename "$exe")"
  "$exe" --benchmark_out="$reports/$(basename "$exe").json" --benchmark_out_format=json
done
if [ $found -eq 0 ]; then
  echo "run-bench: no benchmarks built in $build/bench"
  exit 0
fi
python3 "$here/bench-summary.py" "$reports"/*.json
