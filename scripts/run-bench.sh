#!/usr/bin/env bash
# run-bench.sh BUILD_DIR: runs every benchmark executable of a release build.
set -euo pipefail
build=${1:-build/release}
found=0
for exe in "$build"/bench/bench_*; do
  [ -x "$exe" ] || continue
  found=1
  echo "== $(basename "$exe")"
  "$exe"
done
[ $found -eq 1 ] || echo "run-bench: no benchmarks built in $build/bench"
