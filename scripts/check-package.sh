#!/usr/bin/env bash
# check-package.sh BUILD_DIR CONSUMER_SRC WORK_DIR
# Installs BUILD_DIR into WORK_DIR/prefix, then configures, builds and runs the
# consumer against that prefix.
set -euo pipefail
build=$1 consumer=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
gen=()
command -v ninja >/dev/null 2>&1 && gen=(-G Ninja)
cmake -S "$consumer" -B "$work/build" "${gen[@]}" -DCMAKE_PREFIX_PATH="$work/prefix" >"$work/configure.log"
cmake --build "$work/build" >"$work/build.log"
"$work/build/consumer"
