#!/usr/bin/env bash
# check-package.sh BUILD_DIR CONSUMER_SRC WORK_DIR
# Installs BUILD_DIR into WORK_DIR/prefix, then configures, builds and runs the
# consumer against that prefix; its output must be CONSUMER_SRC/expected-output.txt.
set -euo pipefail
build=$1 consumer=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
cmake -S "$consumer" -B "$work/build" "${gen[@]}" -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
"$work/build/consumer" "$work/layout.ini" >"$work/output.txt"
if ! diff -u "$consumer/expected-output.txt" "$work/output.txt"; then
  echo "check-package: the consumer's output differs from $consumer/expected-output.txt" >&2
  exit 1
fi
cat "$work/output.txt"
